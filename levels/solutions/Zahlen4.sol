# Zahlen4: 3 x 3
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 1 1 1
Einer plus 3 2 1
