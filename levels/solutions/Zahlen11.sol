# Zahlen11: 4 x 4
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal plus 3 2 2
Vertikal minus 3 1 3
