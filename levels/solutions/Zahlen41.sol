# Zahlen41: 9 x 8, a lock and six kinds
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 1 7 4
Vertikal plus 3 9 6
Horizontal plus 1 6 5
LockX plus 1 7 8
HorizontalA plus 3 3 4
Kreuz minus 1 4 2
VertikalA minus 2 3 5
