# Zahlen38: 8 x 7, six stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
KreuzA plus 5 5 5
Einer minus 5 7 6
Einer minus 1 1 3
VertikalA plus 6 6 5
Horizontal minus 3 4 1
Vertikal minus 2 3 6
