# Gipfel34: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal plus 2 9 10
Einer minus 2 9 10
LockY minus 2 9 2
VertikalA plus 4 4 3
KreuzA plus 5 3 3
Horizontal plus 5 2 1
