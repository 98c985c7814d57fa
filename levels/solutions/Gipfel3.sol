# Gipfel3: 7 x 6
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal minus 3 7 2
Vertikal plus 5 3 3
LockX plus 5 3 2
KreuzA minus 2 5 1
Einer plus 4 6 1
