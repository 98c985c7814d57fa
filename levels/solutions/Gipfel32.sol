# Gipfel32: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
KreuzA minus 1 4 4
Vertikal plus 5 5 2
LockX plus 5 8 10
HorizontalA minus 1 7 3
Einer plus 7 10 5
Horizontal plus 6 7 5
