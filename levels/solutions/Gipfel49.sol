# Gipfel49: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 7 6 5
Einer minus 6 10 4
LockY minus 6 9 8
Einer plus 3 1 8
Vertikal minus 4 1 4
VertikalA minus 3 6 9
HorizontalA minus 4 4 8
