# Gipfel28: 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 7 5 1
VertikalA plus 2 9 3
Vertikal plus 3 4 5
KreuzA minus 1 6 4
HorizontalA plus 7 7 9
Horizontal plus 5 3 2
