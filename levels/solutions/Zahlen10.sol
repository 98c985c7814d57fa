# Zahlen10: 3 x 3
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal plus 2 1 3
