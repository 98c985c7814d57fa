// The waits every dialog is built from: the screen is drawn, then the
// mouse is polled without pause until a press answers. A dialog returns
// the answer; the flow decides what it means.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "shell/MouseUnit.h"
#include "shell/Rect.h"
#include "shell/Shell.h"

namespace zx {

// Polls until a left press lies strictly inside one of the boxes and
// returns the first such box's index. Other buttons and other places
// keep it waiting.
int WaitForBox(Shell& shell, std::span<const Rect> boxes);

// Polls until the left or the right button is down, wherever the
// pointer is, and returns that poll.
MouseStateRecord WaitForButton(Shell& shell);

// Polls as WaitForButton does; after each poll a buffered keystroke that
// `wanted` accepts ends the wait too, taken out of the buffer. With no
// such key it polls exactly as WaitForButton.
struct ButtonOrKey {
    MouseStateRecord click;
    std::optional<Shell::Keystroke> key;  // set when a key ended the wait
};
ButtonOrKey WaitForButtonOrKey(Shell& shell, const std::function<bool(const Shell::Keystroke&)>& wanted);

// Polls until the left button is down and returns that poll.
MouseStateRecord WaitForLeftButton(Shell& shell);

}  // namespace zx
