# Zahlen5: 4 x 3
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 4 2 2
Einer plus 2 3 1
Einer minus 3 2 1
