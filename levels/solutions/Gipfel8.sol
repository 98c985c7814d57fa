# Gipfel8: 7 x 7
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 7 4
Einer plus 5 1 1
LockX plus 5 5 5
Horizontal minus 5 5 1
Vertikal plus 4 3 7
