# Zahlen3: 3 x 3, one Einer with a base value above 1
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 2 3 2
