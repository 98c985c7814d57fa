# Zahlen42: 9 x 9, eight stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 5 7 8
KreuzA minus 2 5 4
Einer plus 3 5 1
Vertikal minus 3 1 6
Kreuz plus 1 9 5
VertikalA plus 5 2 1
Horizontal plus 3 2 1
Vertikal minus 1 6 7
