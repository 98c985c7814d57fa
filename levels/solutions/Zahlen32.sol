# Zahlen32: 5 x 5
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
KreuzA minus 1 5 3
KreuzA plus 4 3 2
Einer minus 2 5 3
