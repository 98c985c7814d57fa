// Must compile: the flow uses the rules.
#include "rules/PuzzleState.h"
int main() { return zx::kMaxColumns == 10 ? 0 : 1; }
