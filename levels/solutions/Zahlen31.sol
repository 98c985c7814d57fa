# Zahlen31: 5 x 5
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
KreuzA plus 3 1 4
