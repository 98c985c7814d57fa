# Gipfel32: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 4 3 1
LockX plus 4 10 5
Einer minus 2 5 4
Vertikal plus 6 9 4
KreuzA minus 4 10 9
HorizontalA minus 4 9 8
