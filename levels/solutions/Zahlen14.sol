# Zahlen14: 5 x 5, Einer, Horizontal and Vertikal
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal minus 2 5 4
Einer minus 4 3 2
Horizontal minus 2 3 5
