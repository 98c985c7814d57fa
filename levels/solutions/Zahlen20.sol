# Zahlen20: 6 x 6, five stones of four kinds
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 2 4 2
Einer minus 4 4 5
Kreuz plus 3 3 1
Horizontal minus 3 4 1
Vertikal plus 1 3 4
