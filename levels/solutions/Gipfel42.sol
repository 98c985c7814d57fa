# Gipfel42: 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 3 6 4
Einer minus 1 9 7
LockY minus 1 5 1
VertikalA plus 4 4 8
HorizontalA minus 1 7 3
Vertikal minus 2 7 1
