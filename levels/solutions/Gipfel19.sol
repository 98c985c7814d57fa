# Gipfel19: 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal plus 3 5 8
LockX plus 3 4 3
Einer plus 1 8 4
Einer minus 3 3 2
Horizontal minus 3 1 4
KreuzA plus 6 2 7
