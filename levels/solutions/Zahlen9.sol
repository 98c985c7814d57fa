# Zahlen9: 4 x 4
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 2 1 4
Horizontal plus 2 1 1
