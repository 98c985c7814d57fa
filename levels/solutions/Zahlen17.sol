# Zahlen17: 5 x 4
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Kreuz minus 1 1 4
Kreuz plus 3 5 4
