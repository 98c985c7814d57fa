# Zahlen18: 5 x 5
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 1 1 1
Kreuz minus 2 3 3
Horizontal minus 2 4 4
