# Zahlen21: 4 x 4
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockX plus 1 4 3
Vertikal minus 2 2 2
