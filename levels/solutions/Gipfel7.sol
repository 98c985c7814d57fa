# Gipfel7: 7 x 7
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Horizontal minus 2 3 2
Vertikal minus 3 1 5
HorizontalA plus 1 6 7
Einer minus 6 2 4
Einer minus 4 4 1
