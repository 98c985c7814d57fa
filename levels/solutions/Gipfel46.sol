# Gipfel46: 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
VertikalA minus 2 7 6
Vertikal minus 7 9 8
Horizontal minus 1 8 9
Einer minus 4 4 7
Einer minus 1 6 7
HorizontalA plus 7 4 7
