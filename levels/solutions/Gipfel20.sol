# Gipfel20: 8 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
KreuzA plus 6 8 4
LockY plus 6 4 6
HorizontalA plus 4 2 5
Horizontal minus 4 3 3
Einer minus 1 1 8
Vertikal plus 3 5 1
