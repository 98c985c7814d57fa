# Zahlen40: 8 x 7
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
KreuzA plus 5 5 2
Einer plus 4 4 2
Einer minus 1 1 2
Vertikal minus 5 7 4
VertikalA minus 5 4 6
Horizontal plus 4 2 1
