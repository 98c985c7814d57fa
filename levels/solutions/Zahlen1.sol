# Zahlen1: 3 x 2, one Einer: the differences point at the cell
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 1 1 1
