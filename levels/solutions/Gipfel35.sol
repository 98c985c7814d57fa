# Gipfel35: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 5 7
KreuzA plus 4 4 6
Einer minus 4 1 8
Einer minus 3 1 6
Vertikal minus 4 9 1
Horizontal plus 1 3 2
HorizontalA plus 7 1 7
