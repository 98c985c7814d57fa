# Zahlen39: 8 x 7, six stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 3 4 2
Vertikal minus 2 6 4
KreuzA minus 1 4 4
Horizontal plus 4 7 2
VertikalA plus 6 1 5
Einer plus 5 1 2
