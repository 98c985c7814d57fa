# Zahlen43: 10 x 10, five kinds, base values to 7
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA minus 2 4 3
Einer minus 1 2 5
Kreuz plus 2 7 9
Horizontal minus 2 5 10
Vertikal minus 4 5 1
