# Gipfel48: 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 1 8 5
Vertikal plus 3 9 6
LockX plus 3 7 5
KreuzA plus 5 3 9
VertikalA plus 1 2 6
Horizontal plus 2 3 1
