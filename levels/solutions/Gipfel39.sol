# Gipfel39: 10 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 5 4 1
HorizontalA plus 2 1 9
Einer minus 1 5 1
Einer minus 3 8 7
KreuzA plus 3 6 6
Vertikal minus 3 8 7
