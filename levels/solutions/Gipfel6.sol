# Gipfel6: 7 x 7
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 5 6
HorizontalA plus 5 7 1
Horizontal minus 2 2 6
VertikalA plus 2 6 5
Einer minus 3 4 7
