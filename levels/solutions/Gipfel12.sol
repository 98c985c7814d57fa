# Gipfel12: 8 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 2 7 6
LockX minus 2 2 5
Kreuz plus 4 1 4
KreuzA plus 6 4 8
Horizontal minus 1 3 6
Vertikal plus 3 7 7
