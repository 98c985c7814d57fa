# Zahlen37: 8 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 1 5 2
Horizontal plus 2 2 1
KreuzA minus 1 2 2
Vertikal plus 4 7 1
Einer minus 5 5 3
HorizontalA minus 1 6 6
