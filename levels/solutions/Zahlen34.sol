# Zahlen34: 7 x 6
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockX plus 1 1 3
VertikalA plus 4 5 5
HorizontalA minus 2 6 2
Einer minus 5 6 2
