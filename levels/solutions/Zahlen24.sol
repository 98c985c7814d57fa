# Zahlen24: 5 x 5, a lock among three kinds
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockX plus 1 2 2
Horizontal plus 3 1 3
Vertikal plus 3 2 3
Einer minus 3 2 4
