# Zahlen38: 7 x 7
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal minus 4 7 6
Einer plus 4 2 6
LockX plus 4 7 1
KreuzA plus 1 4 6
Horizontal minus 2 1 2
