// Shared pieces of the intro and title tests: the intro's schedule in
// virtual time, pictures straight from a shell's surface, and reference
// pictures drawn on a shell of their own.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/ScriptedDevice.h"
#include "shell/Shell.h"

namespace zx::test {

// The intro's schedule, added up from its waits and typing.
inline constexpr TimeMs kIntroMs = 206000;
// When each fall begins, in the order the letters fall (2, 1, 3); the
// frame with bottom edge y is drawn 10 y ms later.
inline constexpr int kFallOrder[3] = {2, 1, 3};
inline constexpr TimeMs kFallStart[3] = {147700, 162100, 177500};

// The cells of the block letters 1..3.
inline constexpr int kCellLeft[3] = {120, 270, 420};
inline constexpr int kCellRight[3] = {220, 370, 520};

// The figures, middle, left, right: kind, center, name, label colour.
struct FigurePlace {
    int kind;
    int x;
    int y;
    const char* name;
    int colour;
};
inline constexpr FigurePlace kFigurePlaces[3] = {
    {2, 320, 204, "Zett", 4},
    {1, 170, 204, "Ix", 5},
    {3, 470, 204, "Ypsi", 14},
};

// The surface of a shell as a snapshot, without presenting it.
Snapshot Picture(const Shell& shell);

// What draw() leaves on a fresh, black screen of a shell of its own.
Snapshot Reference(const std::function<void(Shell&)>& draw);

// The three figures with their labels, as the intro shows them.
void DrawFiguresWithLabels(Shell& shell);

// True when a and b agree on every pixel of the rectangle.
::testing::AssertionResult SameIn(const Snapshot& a, const Snapshot& b, int left, int top, int right, int bottom);

}  // namespace zx::test
