# Zahlen15: 5 x 5
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 3 4 5
Horizontal plus 4 2 4
Vertikal plus 1 4 1
Einer minus 3 5 4
