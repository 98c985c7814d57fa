# Zahlen38: 9 x 8, LockY among six stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 1 7 6
LockY plus 1 2 4
Einer plus 2 5 7
Einer minus 6 4 1
HorizontalA plus 2 5 5
Vertikal minus 3 3 2
