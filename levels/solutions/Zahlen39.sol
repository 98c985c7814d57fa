# Zahlen39: 8 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal plus 5 6 4
Einer plus 5 3 7
LockY plus 5 3 8
HorizontalA plus 3 4 5
KreuzA minus 1 7 4
Horizontal minus 1 4 1
