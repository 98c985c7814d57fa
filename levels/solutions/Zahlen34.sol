# Zahlen34: 6 x 6, KreuzA among the lines
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
KreuzA minus 3 4 5
Vertikal plus 1 4 2
KreuzA plus 2 2 2
Horizontal plus 2 4 6
