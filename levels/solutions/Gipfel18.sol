# Gipfel18: 9 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal minus 2 4 8
KreuzA plus 5 1 4
Einer plus 1 7 4
Einer plus 3 5 2
VertikalA plus 5 6 6
Vertikal minus 4 3 3
