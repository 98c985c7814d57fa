# Zahlen9: 4 x 4, Horizontal and Einer
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 2 3 1
Einer plus 1 4 3
