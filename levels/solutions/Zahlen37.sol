# Zahlen37: 7 x 7, LockY and four kinds
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
LockY plus 1 6 6
VertikalA plus 2 5 7
Einer minus 3 4 1
HorizontalA plus 2 2 7
Kreuz plus 5 7 1
