# Gipfel29: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 8 3
KreuzA plus 5 9 4
VertikalA minus 4 4 4
Einer plus 7 3 5
Horizontal plus 7 7 8
Vertikal minus 7 7 8
