# Gipfel40: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 6 8 6
LockX plus 6 6 5
KreuzA plus 7 3 3
VertikalA minus 1 1 8
Vertikal minus 7 8 7
Einer minus 3 5 4
