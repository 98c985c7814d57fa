/*
 * Turns mouse polling into blocking waits; the loops have no timeout, so the caller must have
 * drawn its screen before.
 */
#include "screens/Dialogs.h"

#include "shell/Shell.h"

namespace zx {

int WaitForBox(Shell& shell, std::span<const Rect> boxes) {
    // Needs at least one box: with an empty span nothing can match and the loop never ends.
    for (;;) {
        const MouseStateRecord& m = shell.mouse.MousePoll();
        if (!m.Left) continue;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (HitRect(m.X, m.Y, boxes[i])) return static_cast<int>(i);
        }
    }
}

MouseStateRecord WaitForButton(Shell& shell) {
    WaitLeftOrRight(shell.mouse);
    return shell.mouse.MouseState;
}

ButtonOrKey WaitForButtonOrKey(Shell& shell, const std::function<bool(const Shell::Keystroke&)>& wanted) {
    for (;;) {
        const MouseStateRecord& m = shell.mouse.MousePoll();
        // Buttons are tested before keys, so a press wins and leaves the keystroke in the buffer.
        if (m.Left || m.Right) return {m, std::nullopt};
        if (std::optional<Shell::Keystroke> key = shell.TakeBufferedKey(wanted)) return {m, key};
    }
}

MouseStateRecord WaitForLeftButton(Shell& shell) {
    for (;;) {
        const MouseStateRecord& m = shell.mouse.MousePoll();
        if (m.Left) return m;
    }
}

}  // namespace zx
