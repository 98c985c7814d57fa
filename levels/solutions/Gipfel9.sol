# Gipfel9: 8 x 7
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Kreuz minus 4 3 7
LockY minus 4 5 1
Einer minus 6 8 4
VertikalA plus 3 8 4
Horizontal plus 4 6 6
