# Zahlen44: 9 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 4 3 4
LockY plus 4 8 5
LockX plus 4 1 4
KreuzA plus 2 3 2
Vertikal plus 1 6 3
Einer minus 5 2 6
