# Zahlen22: 4 x 4
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 1 3
Horizontal plus 1 2 3
