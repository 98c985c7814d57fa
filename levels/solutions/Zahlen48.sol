# Zahlen48: 10 x 10, thirteen stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 7 9
Einer plus 1 8 10
LockX plus 1 2 10
Vertikal plus 6 3 7
Horizontal plus 2 4 6
Horizontal minus 2 9 7
Einer plus 3 2 4
KreuzA plus 8 10 4
VertikalA plus 2 1 8
HorizontalA plus 6 4 3
Kreuz minus 1 9 9
Einer minus 4 5 1
Vertikal plus 1 9 6
