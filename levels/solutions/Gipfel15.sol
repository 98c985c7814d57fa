# Gipfel15: 9 x 9
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Kreuz minus 4 3 5
Einer minus 2 3 3
Horizontal plus 3 3 2
Vertikal minus 5 5 2
HorizontalA plus 3 6 3
KreuzA plus 5 9 6
