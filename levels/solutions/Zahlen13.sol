# Zahlen13: 5 x 4
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal minus 3 5 4
Horizontal plus 3 2 3
