# Gipfel45: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
VertikalA minus 1 8 1
KreuzA minus 5 3 6
Einer minus 4 6 2
Vertikal plus 6 4 10
Einer minus 2 3 1
Horizontal plus 6 10 7
