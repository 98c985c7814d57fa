# Zahlen43: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 2 6 1
VertikalA minus 2 1 8
KreuzA minus 2 5 6
HorizontalA minus 1 4 4
Vertikal plus 2 9 1
Horizontal plus 5 6 8
