# Zahlen42: 10 x 10, both locks
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 1 9
Horizontal plus 1 10 1
LockX plus 1 2 4
Kreuz minus 2 4 1
Einer plus 4 8 6
Vertikal minus 3 7 3
