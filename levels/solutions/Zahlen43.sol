# Zahlen43: 9 x 9, one of every kind
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
KreuzA plus 3 4 5
LockY plus 3 8 5
LockX plus 3 4 7
Horizontal minus 2 9 8
Vertikal minus 1 3 2
VertikalA plus 6 5 2
Einer minus 2 1 4
Kreuz minus 1 2 5
HorizontalA plus 2 2 2
