# Gipfel47: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 6 8 9
LockY minus 6 8 5
Horizontal minus 1 9 5
Vertikal plus 3 6 7
KreuzA plus 5 10 5
Einer minus 1 4 9
