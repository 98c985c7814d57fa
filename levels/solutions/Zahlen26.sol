# Zahlen26: 4 x 3, one HorizontalA: less by the distance
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA plus 3 1 1
