# Zahlen3: 3 x 3
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 2 3 2
