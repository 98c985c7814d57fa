# Zahlen10: 3 x 3, one Vertikal: a whole column
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal plus 2 1 3
