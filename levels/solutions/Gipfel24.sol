# Gipfel24: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
KreuzA plus 6 3 9
Horizontal minus 5 7 9
LockX minus 5 3 1
HorizontalA plus 3 3 2
Vertikal plus 5 5 10
Einer minus 6 1 3
