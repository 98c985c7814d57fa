# Zahlen48: 10 x 10, a lock and a KreuzA on 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal minus 1 2 2
Einer plus 4 10 10
LockY plus 4 6 8
KreuzA plus 1 7 6
Horizontal plus 2 9 6
