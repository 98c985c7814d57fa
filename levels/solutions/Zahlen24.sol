# Zahlen24: 5 x 5, a lock among three kinds
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockX plus 1 2 3
Vertikal minus 2 4 1
Horizontal plus 4 3 4
Einer minus 4 3 4
