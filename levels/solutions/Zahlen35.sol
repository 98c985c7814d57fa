# Zahlen35: 6 x 6
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal plus 3 6 2
KreuzA plus 2 6 2
KreuzA plus 4 3 5
Horizontal minus 5 1 4
