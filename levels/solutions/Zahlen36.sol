# Zahlen36: 7 x 7, five kinds
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA minus 4 4 2
Horizontal plus 1 3 6
Vertikal plus 1 4 1
Einer minus 4 5 3
Kreuz plus 4 5 7
