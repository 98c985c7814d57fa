# A slip on Zahlen1 for the session to take back: the Einer beside its cell
# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
Einer plus 1 2 1
