# Zahlen33: 6 x 6, the three (A) stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
VertikalA plus 1 4 1
KreuzA plus 1 3 4
HorizontalA plus 3 5 5
