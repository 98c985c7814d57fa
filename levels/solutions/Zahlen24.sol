# Zahlen24: 5 x 5
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 4 5 3
LockX plus 4 5 3
Vertikal minus 1 3 1
