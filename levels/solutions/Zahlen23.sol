# Zahlen23: 5 x 5
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 5 5
LockX plus 1 3 2
Kreuz plus 1 4 5
