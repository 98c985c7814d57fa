// The screens the program opens with: the message when there is no
// mouse, the dedication, and the question whether to show the intro.
#pragma once

namespace zx {

class Shell;

// The three lines without a mouse driver; waits for a key, then leaves
// the screen black.
void ShowNoMouseMessage(Shell& shell);

// The dedication, until a left or middle press.
void ShowDedication(Shell& shell);

// "Intro zeigen ?" with "Ja" and "Nein" and the note below; true for
// "Ja". Leaves the screen black, the pointer hidden.
bool AskForIntro(Shell& shell);

}  // namespace zx
