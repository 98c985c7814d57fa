// A software mouse driver with the semantics of the DOS int 33h driver
// that the game was written against. The device feeds it raw pointer
// positions and button changes; the mouse unit talks to it only through
// Interrupt() with a register block, function numbers as on DOS.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Device.h"

namespace zx {

struct MouseRegisters {
    std::uint16_t ax = 0;
    std::uint16_t bx = 0;
    std::uint16_t cx = 0;
    std::uint16_t dx = 0;
    std::span<std::uint8_t> esdx;  // the buffer ES:DX points at (functions 22, 23)
};

class MouseDriver {
public:
    explicit MouseDriver(bool installed) : installed_(installed) {}

    // Functions 0, 1, 2, 3, 5, 7, 8, 21, 22 and 23; others do nothing.
    void Interrupt(MouseRegisters& r);

    // From the device: positions are 640 x 480 pixels.
    void OnMove(int x, int y);
    void OnButton(MouseButton button, bool down, int x, int y);

    // Forgets presses already released that no poll has seen: the game
    // was not polling while they came and went. Press counts stay.
    void ForgetReleasedClicks();

    bool PointerVisible() const { return state_.visible != 0; }
    int PointerX() const;  // where the pointer is shown: inside the ranges
    int PointerY() const;

    // Changes whenever anything a later call could report has changed;
    // the shell sleeps only while it stands still.
    std::uint64_t Revision() const { return revision_; }

private:
    static constexpr int kButtons = 3;

    // What a saved driver state holds (functions 21..23): everything the
    // program can set, not the hardware's position and held buttons.
    struct State {
        std::uint8_t visible = 0;
        std::int16_t minX = 0, maxX = kScreenWidth - 1;
        std::int16_t minY = 0, maxY = kScreenHeight - 1;
        std::array<std::uint16_t, kButtons> pressCount{};
        std::array<std::int16_t, kButtons> pressX{}, pressY{};
        std::array<std::uint8_t, kButtons> suppressed{};  // held across a reset
        std::array<std::uint8_t, kButtons> latched{};     // pressed since the last poll
        std::array<std::int16_t, kButtons> latchX{}, latchY{};
        bool operator==(const State&) const = default;
    };

    int ClampX(int x) const;
    int ClampY(int y) const;
    void Dispatch(MouseRegisters& r);
    void Reset();
    void Poll(MouseRegisters& r);

    bool installed_;
    State state_;
    int rawX_ = kScreenWidth / 2;
    int rawY_ = kScreenHeight / 2;
    std::array<bool, kButtons> held_{};
    std::uint64_t revision_ = 0;
};

}  // namespace zx
