# Gipfel45: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 4 2 8
Horizontal minus 4 5 5
KreuzA minus 5 6 3
Vertikal plus 2 2 6
Einer minus 6 4 2
VertikalA minus 1 5 3
