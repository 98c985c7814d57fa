# Zahlen40: 8 x 8, a lock, lines and a KreuzA
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 4 6 1
LockX plus 4 5 2
Horizontal minus 2 6 3
Vertikal plus 1 6 4
KreuzA plus 5 8 8
