# Gipfel2: 6 x 6
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
VertikalA plus 5 1 3
Einer plus 1 1 1
Kreuz minus 4 2 4
Vertikal plus 3 4 5
