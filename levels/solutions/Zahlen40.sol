# Zahlen40: 8 x 8, seven stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 4 6 5
Horizontal plus 4 8 6
Einer plus 6 5 4
HorizontalA plus 1 4 4
Vertikal plus 2 4 1
Horizontal plus 1 5 7
Kreuz plus 2 8 2
