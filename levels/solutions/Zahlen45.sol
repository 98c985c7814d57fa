# Zahlen45: 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 8 5
Horizontal plus 4 9 5
Einer minus 5 2 2
KreuzA minus 1 6 2
HorizontalA minus 2 4 3
Vertikal plus 5 5 7
