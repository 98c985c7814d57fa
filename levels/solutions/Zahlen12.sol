# Zahlen12: 4 x 4
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal minus 1 1 2
Einer plus 2 3 4
