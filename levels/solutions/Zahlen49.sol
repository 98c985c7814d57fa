# Zahlen49: 9 x 9, LockX among six stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockX plus 1 6 9
Vertikal plus 1 1 7
Horizontal plus 4 5 5
VertikalA minus 2 7 7
Einer minus 3 9 1
Einer plus 1 1 7
