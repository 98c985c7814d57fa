# Gipfel33: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 7 9 4
KreuzA minus 1 5 6
Horizontal plus 4 1 9
HorizontalA minus 1 6 8
Vertikal plus 1 1 4
Einer minus 4 9 2
