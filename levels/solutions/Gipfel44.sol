# Gipfel44: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 7 1
Einer minus 4 1 9
VertikalA minus 1 10 10
Horizontal plus 1 10 8
Einer minus 5 8 3
HorizontalA minus 6 2 9
Vertikal plus 5 6 4
