# Zahlen33: 6 x 6
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
VertikalA plus 3 3 1
HorizontalA minus 2 5 2
KreuzA minus 2 1 5
