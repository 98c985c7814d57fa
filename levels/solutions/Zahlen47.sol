# Zahlen47: 10 x 10, twelve stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA plus 1 6 6
LockY plus 1 4 7
Vertikal plus 2 2 7
Einer minus 8 2 3
VertikalA plus 5 7 3
Horizontal plus 3 5 3
LockX plus 3 3 2
Vertikal minus 5 3 1
KreuzA plus 6 9 1
Kreuz minus 5 2 5
Horizontal plus 5 2 7
Einer minus 1 2 4
