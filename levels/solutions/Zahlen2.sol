# Zahlen2: 3 x 2
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 1 1 2
