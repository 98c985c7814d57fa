# Zahlen40: 8 x 8, seven stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 3 3 5
Einer minus 2 2 2
Kreuz plus 1 4 1
Vertikal minus 1 2 7
Einer plus 1 4 6
Horizontal minus 2 7 3
HorizontalA plus 4 5 2
