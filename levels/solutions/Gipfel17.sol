# Gipfel17: 9 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal plus 2 7 5
HorizontalA minus 5 3 1
LockX minus 5 8 1
VertikalA plus 5 8 2
Horizontal plus 3 1 2
Einer minus 4 6 7
