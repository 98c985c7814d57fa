# Zahlen50: 10 x 10, the last: sixteen stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 4 7
LockX plus 1 1 6
Einer minus 4 1 4
HorizontalA plus 5 8 2
Einer plus 2 1 8
LockY plus 2 1 1
Einer minus 3 3 9
LockX minus 3 9 8
Vertikal plus 1 9 3
VertikalA plus 4 8 7
KreuzA plus 7 2 3
Horizontal minus 3 7 9
Horizontal plus 1 3 1
Vertikal minus 1 10 7
Kreuz minus 2 10 10
Kreuz minus 1 9 7
