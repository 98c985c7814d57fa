# Zahlen27: 5 x 4
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA minus 3 4 2
