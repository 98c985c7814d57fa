# Zahlen36: 7 x 7
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Kreuz minus 3 1 2
LockY minus 3 3 1
Einer plus 2 1 7
VertikalA minus 3 4 7
HorizontalA plus 5 4 3
