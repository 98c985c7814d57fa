# Gipfel37: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 1 9 10
Horizontal plus 3 5 7
Vertikal minus 2 6 3
Einer plus 3 8 8
VertikalA plus 4 8 5
KreuzA plus 6 1 5
