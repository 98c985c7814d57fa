# Gipfel4: 7 x 7
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 3 5 6
LockX plus 3 3 6
HorizontalA plus 1 5 4
Vertikal minus 4 4 7
