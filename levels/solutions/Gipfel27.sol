# Gipfel27: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 5 9 6
HorizontalA plus 6 7 10
LockX plus 6 6 2
Horizontal minus 6 9 4
Vertikal plus 3 8 10
VertikalA plus 4 3 9
