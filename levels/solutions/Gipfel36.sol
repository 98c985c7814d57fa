# Gipfel36: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA minus 3 8 7
LockY minus 3 7 10
VertikalA plus 1 6 6
Vertikal plus 6 5 4
Horizontal minus 3 8 9
Einer minus 6 6 9
