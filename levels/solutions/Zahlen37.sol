# Zahlen37: 7 x 7, LockY and four kinds
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 4 3
HorizontalA plus 2 3 5
Kreuz minus 1 6 2
VertikalA plus 1 2 5
Einer minus 3 6 7
