# Zahlen47: 10 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
VertikalA plus 5 10 1
LockX plus 5 9 8
Horizontal plus 3 2 9
Einer minus 7 10 5
Vertikal plus 3 7 2
HorizontalA minus 4 6 3
