# Zahlen44: 9 x 9, five kinds on 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Vertikal plus 2 6 8
HorizontalA plus 5 1 7
Horizontal minus 4 2 2
Kreuz plus 2 7 2
Einer minus 5 9 2
