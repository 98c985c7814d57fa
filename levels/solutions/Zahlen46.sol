# Zahlen46: 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
VertikalA minus 5 6 5
Kreuz minus 1 8 2
HorizontalA minus 3 7 7
Horizontal minus 5 8 6
Einer plus 3 1 6
Vertikal plus 6 4 5
