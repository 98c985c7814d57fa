# Gipfel41: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 7 7 7
LockX plus 7 9 6
LockY plus 7 3 9
VertikalA plus 3 10 10
HorizontalA minus 3 4 9
Vertikal plus 1 6 5
Einer minus 3 5 3
