# Gipfel10: 8 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal minus 2 6 7
Einer minus 3 1 3
HorizontalA plus 3 1 3
Vertikal plus 3 7 8
KreuzA plus 2 1 4
