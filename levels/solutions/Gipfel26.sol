# Gipfel26: 10 x 10
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
VertikalA plus 5 2 10
LockX plus 5 5 10
Kreuz minus 4 4 5
Einer minus 5 4 4
Horizontal plus 4 6 4
Vertikal plus 2 9 3
