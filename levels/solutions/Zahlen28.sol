# Zahlen28: 5 x 5
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 4 1 1
HorizontalA plus 4 5 4
HorizontalA minus 1 2 3
