# Zahlen46: 10 x 10, eleven stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 1 2 10
LockY plus 1 2 3
Horizontal minus 1 3 2
Kreuz minus 3 9 3
KreuzA plus 6 6 8
LockX plus 6 6 4
Vertikal plus 4 9 1
Einer minus 2 7 8
Einer plus 1 7 6
VertikalA plus 7 1 1
HorizontalA minus 3 6 8
