# Zahlen11: 4 x 4, two Vertikal
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal plus 3 4 2
Vertikal plus 1 1 3
