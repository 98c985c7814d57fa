# Zahlen45: 10 x 10, the first 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 1 5 8
VertikalA plus 5 3 2
Einer plus 2 10 1
Kreuz minus 2 4 8
LockY minus 2 8 1
Vertikal minus 5 5 3
KreuzA plus 1 4 7
Vertikal plus 5 10 7
Einer minus 2 10 7
HorizontalA plus 6 5 5
