# Gipfel13: 8 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
VertikalA minus 1 6 1
Horizontal plus 5 7 2
HorizontalA plus 1 7 5
Einer plus 1 2 5
Vertikal plus 5 7 7
