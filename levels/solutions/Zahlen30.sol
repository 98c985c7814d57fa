# Zahlen30: 5 x 5
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 2 3 3
VertikalA minus 1 4 1
VertikalA plus 3 3 4
