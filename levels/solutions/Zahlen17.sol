# Zahlen17: 5 x 4, two Kreuz
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Kreuz minus 1 5 3
Kreuz minus 3 3 1
