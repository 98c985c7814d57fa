# Zahlen49: 10 x 10, fourteen stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockX plus 1 10 7
LockY plus 1 6 4
Kreuz plus 1 7 6
LockX plus 1 10 3
Einer plus 3 9 9
Horizontal minus 7 4 10
KreuzA plus 2 10 9
Horizontal minus 2 9 8
VertikalA plus 1 3 10
Vertikal plus 2 9 10
HorizontalA plus 6 10 5
Vertikal plus 4 10 8
Einer plus 6 4 9
Einer minus 8 9 6
