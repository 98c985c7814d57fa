# Gipfel16: 8 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA plus 1 6 3
Einer minus 3 7 6
Einer plus 1 2 5
VertikalA minus 1 2 3
Vertikal plus 3 3 8
Horizontal minus 1 6 7
