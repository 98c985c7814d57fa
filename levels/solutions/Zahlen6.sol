# Zahlen6: 3 x 2
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 1 1 1
