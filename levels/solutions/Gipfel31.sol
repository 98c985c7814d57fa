# Gipfel31: 10 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
VertikalA minus 7 9 4
LockX minus 7 4 3
Einer plus 2 7 1
Horizontal plus 4 6 2
Vertikal minus 7 4 9
HorizontalA plus 7 10 1
