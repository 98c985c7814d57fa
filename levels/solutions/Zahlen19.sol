# Zahlen19: 6 x 5
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Kreuz minus 1 2 4
Horizontal plus 1 4 5
Kreuz plus 3 6 1
Vertikal minus 2 3 5
