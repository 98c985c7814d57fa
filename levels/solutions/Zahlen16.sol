# Zahlen16: 4 x 4
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Kreuz plus 2 3 4
