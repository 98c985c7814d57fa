# Gipfel1: 6 x 6
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal minus 5 4 4
HorizontalA plus 2 4 6
Einer plus 5 6 1
Horizontal plus 2 3 2
