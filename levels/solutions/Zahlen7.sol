# Zahlen7: 4 x 3, one Horizontal, minus, base value above 1
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal minus 3 3 2
