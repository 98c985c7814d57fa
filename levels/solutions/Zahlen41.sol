# Zahlen41: 8 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA plus 6 7 8
Kreuz plus 3 7 5
Horizontal minus 5 4 4
Vertikal minus 3 4 8
VertikalA plus 5 3 2
Einer minus 5 4 5
