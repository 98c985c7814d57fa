# Zahlen27: 5 x 4, one HorizontalA with the minus sign
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA minus 3 4 2
