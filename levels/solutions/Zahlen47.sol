# Zahlen47: 10 x 10, a lock and two (A) stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA plus 2 10 9
LockX plus 2 3 1
Vertikal plus 5 3 10
Einer minus 2 10 8
Horizontal minus 4 6 5
KreuzA plus 1 4 6
