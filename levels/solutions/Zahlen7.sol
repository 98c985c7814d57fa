# Zahlen7: 4 x 3
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal minus 3 3 2
