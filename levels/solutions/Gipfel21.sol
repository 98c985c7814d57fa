# Gipfel21: 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 1 1
Horizontal minus 4 9 3
LockX minus 4 5 6
KreuzA plus 5 9 8
Vertikal plus 3 8 3
Einer minus 5 3 2
