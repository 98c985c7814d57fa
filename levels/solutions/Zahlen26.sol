# Zahlen26: 4 x 3
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA plus 3 1 1
