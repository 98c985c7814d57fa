# Gipfel50: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 4 6 9
HorizontalA minus 4 10 10
Vertikal plus 5 5 10
LockX plus 5 1 3
Einer minus 7 7 1
Horizontal minus 1 6 8
KreuzA minus 4 9 9
