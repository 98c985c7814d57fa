// The mouse unit: the game's only way to the pointer. Positions and
// ranges are in units of 8 pixels; every operation passes one register
// block to the driver, as the game did with int 33h.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "shell/MouseDriver.h"
#include "shell/Rect.h"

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

// The queries a polling loop repeats. A loop may alternate several (the
// left and the middle press count); once one of them comes round again
// with nothing new since, the loop can only go on idling.
enum PollQuery : unsigned {
    kPollNone = 0,
    kPollMouse = 1u << 0,
    kPollPressInfo = 1u << 1,  // shifted by the button number
    kPollKeyWaiting = 1u << 5,
};

// What the mouse unit needs of the services around it: the device's
// input taken in before every query, and a step run at every stop.
class InputPump {
public:
    virtual void Pump(unsigned query) = 0;
    virtual void InstallExitStep(std::function<void()> step) = 0;

protected:
    ~InputPump() = default;
};

class MouseUnit {
public:
    // The driver is fed the device's input by its owner; the game reaches
    // it only through the operations below.
    MouseUnit(MouseDriver& driver, InputPump& pump) : driver_(driver), pump_(pump) {}
    MouseUnit(const MouseUnit&) = delete;
    MouseUnit& operator=(const MouseUnit&) = delete;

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
    // The pointer kept inside the box (units of 8 pixels, edges included).
    void MouseSetArea(const Rect& area);
    std::uint16_t MouseStateSize();
    void MouseSaveState(SavedDriverState& state);
    void MouseRestoreState(SavedDriverState& state);

private:
    void Call(MouseRegisters& registers) { driver_.Interrupt(registers); }

    MouseDriver& driver_;
    InputPump& pump_;
    MouseRegisters MouseRegisterBlock;
};

// Polls without pause until the left or the right button is down; the
// pointer's position plays no part. The last poll stays in MouseState.
void WaitLeftOrRight(MouseUnit& mouse);

}  // namespace zx
