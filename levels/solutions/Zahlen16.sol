# Zahlen16: 4 x 4, one Kreuz: a row and a column
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Kreuz plus 2 3 4
