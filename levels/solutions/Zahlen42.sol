# Zahlen42: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
VertikalA plus 2 10 3
Vertikal plus 5 7 8
LockY plus 5 7 6
Einer minus 7 10 1
HorizontalA plus 6 6 3
Horizontal minus 3 8 4
