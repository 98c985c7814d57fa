# Zahlen8: 4 x 3
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal minus 1 1 3
Horizontal plus 1 2 1
