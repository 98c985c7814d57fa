# Zahlen41: 8 x 8, five kinds on 8 x 8
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal minus 3 4 4
HorizontalA plus 1 2 6
Einer minus 4 4 6
VertikalA plus 6 4 2
Kreuz plus 3 6 8
