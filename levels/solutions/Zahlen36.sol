# Zahlen36: 7 x 7, five kinds
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 4 4 4
Horizontal plus 4 7 1
Kreuz minus 3 4 1
HorizontalA plus 4 3 5
Vertikal plus 2 2 6
