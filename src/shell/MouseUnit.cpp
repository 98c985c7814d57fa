/*
 * Each operation fills a cleared register block, calls the driver and takes any answer from the
 * same block. The two queries that loops repeat pump the device's input first, so that the driver
 * knows the latest events. Ranges are multiplied by 8 on the way in and positions divided by 8 on
 * the way out.
 */
#include "shell/MouseUnit.h"

namespace zx {

void MouseUnit::StartUp() {
    pump_.InstallExitStep([this] { MouseExitStep(); });
    // Must come before the reset, which overwrites the very state that is to be put back at the
    // end.
    MouseSaveState(SavedState);
    MouseReset();
    if (!MousePresent) {
        SavedState.Buffer.clear();
        SavedState.Size = 0;
    }
}

void MouseUnit::MouseExitStep() {
    // The buffer is empty once it has been restored, so a second run of this step does nothing.
    if (MousePresent && !SavedState.Buffer.empty()) MouseRestoreState(SavedState);
}

void MouseUnit::MouseReset() {
    MouseRegisterBlock = {};
    MouseRegisterBlock.ax = 0;
    Call(MouseRegisterBlock);
    MousePresent = MouseRegisterBlock.ax == 0xFFFF;
}

void MouseUnit::MouseShow() {
    MouseRegisterBlock = {};
    MouseRegisterBlock.ax = 1;
    Call(MouseRegisterBlock);
}

void MouseUnit::MouseHide() {
    MouseRegisterBlock = {};
    MouseRegisterBlock.ax = 2;
    Call(MouseRegisterBlock);
}

const MouseStateRecord& MouseUnit::MousePoll() {
    pump_.Pump(kPollMouse);
    MouseRegisterBlock = {};
    MouseRegisterBlock.ax = 3;
    Call(MouseRegisterBlock);
    MouseState.Left = (MouseRegisterBlock.bx & 1) != 0;
    MouseState.Right = (MouseRegisterBlock.bx & 2) != 0;
    MouseState.Middle = (MouseRegisterBlock.bx & 4) != 0;
    // The division rounds down: pixels 632 to 639 are all column 79.
    MouseState.X = MouseRegisterBlock.cx / 8;
    MouseState.Y = MouseRegisterBlock.dx / 8;
    return MouseState;
}

void MouseUnit::MousePressInfo(std::uint8_t button, int& count, int& x, int& y) {
    // Each button has its own query bit, so a loop alternating two buttons is not taken for one
    // repeating itself. The mask keeps the shift at 3 or less, below the bit of kPollKeyWaiting.
    pump_.Pump(kPollPressInfo << (button & 3));
    MouseRegisterBlock = {};
    MouseRegisterBlock.ax = 5;
    MouseRegisterBlock.bx = button;
    Call(MouseRegisterBlock);
    count = MouseRegisterBlock.bx;
    x = MouseRegisterBlock.cx / 8;
    y = MouseRegisterBlock.dx / 8;
}

void MouseUnit::MouseSetXRange(int min, int max) {
    MouseRegisterBlock = {};
    MouseRegisterBlock.ax = 7;
    // A range of 10 to 20 becomes pixels 80 to 160, which MousePoll gives back as 10 to 20. A
    // negative bound wraps here and is read as signed by the driver.
    MouseRegisterBlock.cx = static_cast<std::uint16_t>(min * 8);
    MouseRegisterBlock.dx = static_cast<std::uint16_t>(max * 8);
    Call(MouseRegisterBlock);
}

void MouseUnit::MouseSetYRange(int min, int max) {
    MouseRegisterBlock = {};
    MouseRegisterBlock.ax = 8;
    MouseRegisterBlock.cx = static_cast<std::uint16_t>(min * 8);
    MouseRegisterBlock.dx = static_cast<std::uint16_t>(max * 8);
    Call(MouseRegisterBlock);
}

void MouseUnit::MouseSetArea(const Rect& area) {
    MouseSetXRange(area.left, area.right);
    MouseSetYRange(area.top, area.bottom);
}

std::uint16_t MouseUnit::MouseStateSize() {
    MouseRegisterBlock = {};
    MouseRegisterBlock.ax = 21;
    Call(MouseRegisterBlock);
    return MouseRegisterBlock.bx;
}

void MouseUnit::MouseSaveState(SavedDriverState& state) {
    // The driver tells the size first, since it copies its state only into a buffer that is large
    // enough.
    state.Size = MouseStateSize();
    state.Buffer.assign(state.Size, 0);  // bad_alloc stops the program as a heap overflow
    MouseRegisterBlock = {};
    MouseRegisterBlock.ax = 22;
    MouseRegisterBlock.esdx = state.Buffer;
    Call(MouseRegisterBlock);
}

void MouseUnit::MouseRestoreState(SavedDriverState& state) {
    MouseRegisterBlock = {};
    MouseRegisterBlock.ax = 23;
    MouseRegisterBlock.esdx = state.Buffer;
    Call(MouseRegisterBlock);
    state.Buffer.clear();
    state.Buffer.shrink_to_fit();
    state.Size = 0;
}

void WaitLeftOrRight(MouseUnit& mouse) {
    for (;;) {
        const MouseStateRecord& m = mouse.MousePoll();
        if (m.Left || m.Right) return;
    }
}

}  // namespace zx
