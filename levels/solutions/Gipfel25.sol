# Gipfel25: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 9 10
Horizontal minus 3 2 1
Vertikal minus 5 6 5
LockX minus 5 7 7
Einer minus 4 8 2
KreuzA plus 6 10 6
