# Zahlen25: 6 x 6, both locks among four kinds
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockX plus 1 2 4
LockY plus 1 6 1
Kreuz plus 1 4 6
Einer minus 2 4 2
Horizontal minus 5 3 2
Vertikal plus 1 2 3
