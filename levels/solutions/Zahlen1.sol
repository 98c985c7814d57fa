# Zahlen1: 3 x 2
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 1 1 1
