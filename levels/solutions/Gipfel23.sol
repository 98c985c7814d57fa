# Gipfel23: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA plus 2 6 2
Einer plus 3 8 4
LockY plus 3 2 10
Horizontal plus 4 9 3
KreuzA plus 4 7 5
Vertikal minus 4 4 1
