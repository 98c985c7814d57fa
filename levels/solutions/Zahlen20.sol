# Zahlen20: 6 x 6
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Kreuz minus 4 4 5
Horizontal plus 4 6 6
Vertikal minus 4 5 3
Einer plus 1 2 5
Einer plus 5 2 1
