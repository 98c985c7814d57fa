# Zahlen29: 4 x 5
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
VertikalA plus 3 4 2
