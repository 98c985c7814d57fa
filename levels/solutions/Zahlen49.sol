# Zahlen49: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 7 6 8
LockY plus 7 6 4
Einer plus 3 2 8
VertikalA minus 6 7 4
Horizontal plus 2 10 4
Vertikal plus 4 9 7
HorizontalA minus 2 5 5
