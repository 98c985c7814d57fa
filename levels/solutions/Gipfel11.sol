# Gipfel11: 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
KreuzA plus 2 5 3
LockY plus 2 7 3
Vertikal minus 1 1 5
Horizontal minus 4 4 2
