# Zahlen4: 3 x 3, two Einer, one up and one down
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 3 1 2
Einer minus 3 2 1
