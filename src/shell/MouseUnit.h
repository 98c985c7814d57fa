// The mouse unit: the game's only way to the pointer. Positions and
// ranges are in units of 8 pixels; every operation passes one register
// block to the driver, as the game did with int 33h.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/MouseDriver.h"

namespace zx {

// The last poll: position in units of 8 pixels, buttons held.
struct MouseStateRecord {
    int X = 0;
    int Y = 0;
    bool Left = false;
    bool Right = false;
    bool Middle = false;
};

struct SavedDriverState {
    std::uint16_t Size = 0;
    std::vector<std::uint8_t> Buffer;  // empty: none
};

class Shell;

class MouseUnit {
public:
    MouseUnit(Shell& shell, bool driverInstalled) : driver(driverInstalled), shell_(shell) {}

    // The driver beneath: the device's input reaches it through the shell,
    // the game only through the operations below.
    MouseDriver driver;

    bool MousePresent = false;
    MouseStateRecord MouseState;
    SavedDriverState SavedState;  // the driver as it was before the program

    // Saves the driver state, installs MouseExitStep, resets once.
    void StartUp();
    void MouseExitStep();

    void MouseReset();
    void MouseShow();
    void MouseHide();
    const MouseStateRecord& MousePoll();
    // Button 0 left, 1 right, 2 middle.
    void MousePressInfo(std::uint8_t button, int& count, int& x, int& y);
    void MouseSetXRange(int min, int max);
    void MouseSetYRange(int min, int max);
    void MouseSetArea(int x1, int y1, int x2, int y2);
    std::uint16_t MouseStateSize();
    void MouseSaveState(SavedDriverState& state);
    void MouseRestoreState(SavedDriverState& state);

private:
    void Call(MouseRegisters& registers) { driver.Interrupt(registers); }

    Shell& shell_;
    MouseRegisters MouseRegisterBlock;
};

// Polls without pause until the left or the right button is down; the
// pointer's position plays no part. The last poll stays in MouseState.
void WaitLeftOrRight(MouseUnit& mouse);

}  // namespace zx
