# Gipfel40: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockX plus 1 6 10
VertikalA minus 4 9 4
KreuzA plus 1 1 3
Einer minus 7 9 3
Vertikal minus 1 4 3
Horizontal minus 3 4 7
