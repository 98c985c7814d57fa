# Zahlen25: 6 x 6
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Kreuz minus 3 5 5
LockX minus 3 6 4
LockY minus 3 6 1
Horizontal plus 5 1 6
Einer plus 3 1 3
Vertikal minus 2 4 1
