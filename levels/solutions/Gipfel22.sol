# Gipfel22: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 2 6 4
Vertikal plus 2 2 9
HorizontalA minus 1 7 6
Horizontal plus 4 6 7
VertikalA minus 1 7 9
Einer minus 5 3 5
