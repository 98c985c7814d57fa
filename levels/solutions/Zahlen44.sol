# Zahlen44: 10 x 9, ten stones
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
HorizontalA plus 4 1 3
LockX plus 4 5 5
Einer plus 7 8 1
Horizontal plus 2 2 6
Einer minus 4 6 6
VertikalA plus 7 1 2
Vertikal plus 3 6 1
KreuzA plus 3 5 9
Horizontal minus 1 2 9
Kreuz minus 2 5 6
