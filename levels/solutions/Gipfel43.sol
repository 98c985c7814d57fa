# Gipfel43: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 7 5 4
VertikalA minus 2 8 8
Horizontal plus 5 5 5
LockY plus 5 9 6
Vertikal plus 7 4 2
Einer minus 6 3 1
HorizontalA minus 1 7 9
