# Gipfel38: 10 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal minus 4 5 1
Einer plus 7 8 9
LockY plus 7 2 6
KreuzA plus 5 6 1
Einer plus 6 6 3
Horizontal minus 2 1 5
