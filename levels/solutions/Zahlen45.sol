# Zahlen45: 10 x 10, two (A) stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA plus 3 5 1
VertikalA plus 1 1 1
Einer minus 5 2 4
Vertikal minus 1 6 3
Horizontal minus 1 3 5
