# Zahlen39: 8 x 8, both locks, lines and crosses
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Kreuz minus 5 5 3
Vertikal plus 3 2 7
LockY plus 3 3 1
LockX plus 3 1 7
KreuzA plus 2 4 6
Horizontal plus 2 4 3
