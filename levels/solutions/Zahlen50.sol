# Zahlen50: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockX plus 1 7 3
KreuzA minus 4 1 5
Horizontal plus 3 5 9
Einer plus 1 4 10
HorizontalA minus 1 6 2
Vertikal plus 6 8 7
