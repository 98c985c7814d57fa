# Zahlen46: 10 x 9, two Einer among the lines
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal plus 2 8 9
Einer minus 4 10 3
Vertikal plus 4 8 8
HorizontalA plus 2 2 2
Einer plus 2 7 1
