# Gipfel30: 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockX plus 1 8 6
Horizontal plus 7 7 2
KreuzA minus 3 9 5
Vertikal minus 5 7 3
Einer minus 5 5 1
Einer plus 7 4 4
