# Gipfel5: 7 x 7
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer minus 4 6 6
Vertikal plus 3 7 5
Kreuz minus 1 7 5
Horizontal plus 3 7 3
KreuzA minus 3 5 6
