# Zahlen14: 5 x 5
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal minus 1 4 5
Vertikal plus 4 4 1
Einer plus 2 5 4
