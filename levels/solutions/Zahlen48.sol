# Zahlen48: 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 6 6 8
LockX plus 6 7 8
KreuzA plus 6 9 5
Vertikal minus 2 7 1
Horizontal minus 3 8 3
HorizontalA plus 6 7 9
