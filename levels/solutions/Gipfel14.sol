# Gipfel14: 8 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA minus 3 6 4
Einer plus 3 5 8
Kreuz plus 3 3 8
Horizontal plus 1 1 7
Vertikal minus 4 6 8
VertikalA plus 6 5 2
