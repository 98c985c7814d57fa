# Zahlen50: 10 x 10, five stones, base values to 7
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Kreuz plus 3 1 10
Vertikal minus 4 10 9
Einer minus 2 7 5
Horizontal minus 2 4 4
Einer plus 4 10 7
