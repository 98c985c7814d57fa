#include "screens/ZomperFigure.h"

#include "shell/Shell.h"

namespace zx {

namespace {

struct FigureColours {
    int eyes;
    int hair;
};

FigureColours ColoursOf(int kind) {
    switch (kind) {
        case 1: return {Green, Magenta};
        case 3: return {LightBlue, Yellow};
        default: return {Blue, Red};
    }
}

}  // namespace

void DrawZomperFigure(Shell& shell, int kind, int x, int y) { DrawZomperFigure(shell.screen, kind, x, y); }

void DrawZomperFigure(Surface& screen, int kind, int x, int y) {
    const FigureColours colours = ColoursOf(kind);

    // Hair: a block with four zigzag teeth on top.
    screen.SetPenColour(colours.hair);
    screen.DrawLine(x - 19, y - 22, x - 19, y - 42);
    screen.MovePen(x - 19, y - 42);
    for (int i = 1; i <= 8; ++i) screen.DrawLineTo(x - 19 + 5 * i, i % 2 ? y - 37 : y - 42);
    screen.DrawLineTo(x + 21, y - 22);
    screen.DrawLineTo(x - 19, y - 22);
    screen.SetFill(SolidFill, colours.hair);
    screen.FloodRegion(x - 18, y - 23, colours.hair);

    // Ears; the face covers their inner halves.
    screen.SetPenColour(Brown);
    screen.DrawArc(x - 29, y - 10, 0, 360, 5, 5);
    screen.SetFill(SolidFill, Brown);
    screen.FloodRegion(x - 30, y - 10, Brown);
    screen.DrawArc(x + 29, y - 10, 0, 360, 5, 5);
    screen.FloodRegion(x + 30, y - 10, Brown);

    // Face, over the lower edge of the hair.
    screen.SetPenColour(White);
    screen.DrawCircle(x, y, 30);
    screen.SetFill(SolidFill, White);
    screen.FloodRegion(x, y, White);

    // Smile: the lower part of a ring, closed by two short lines; the
    // rest of the ring is drawn away again in the face colour.
    screen.SetPenColour(LightRed);
    screen.DrawCircle(x, y, 25);
    screen.DrawCircle(x, y, 20);
    screen.DrawLine(x - 15, y + 20, x - 12, y + 17);
    screen.DrawLine(x + 15, y + 20, x + 12, y + 17);
    screen.SetFill(SolidFill, LightRed);
    screen.FloodRegion(x - 10, y + 21, LightRed);
    screen.SetPenColour(White);
    screen.DrawCircle(x, y, 25);
    screen.DrawCircle(x, y, 20);

    screen.SetPenColour(colours.eyes);
    screen.DrawCircle(x - 10, y - 15, 5);
    screen.DrawCircle(x + 10, y - 15, 5);

    screen.SetPenColour(Red);
    screen.DrawCircle(x, y, 8);
    screen.SetFill(SolidFill, Red);
    screen.FloodRegion(x, y, Red);

    screen.SetFill(SolidFill, colours.eyes);
    screen.FloodRegion(x - 10, y - 15, colours.eyes);
    screen.FloodRegion(x + 10, y - 15, colours.eyes);

    screen.SetPenColour(White);
}

namespace {

// A text centered under a figure.
void DrawLabel(Surface& screen, int centerX, int y, std::string_view text) {
    screen.DrawText(centerX - 4 * static_cast<int>(text.size()), y, text);
}

}  // namespace

void DrawZomperLabels(Surface& screen, const ZomperCastMember& member) {
    screen.SetPenColour(member.colour);
    DrawLabel(screen, member.x, 245, member.name);
    DrawLabel(screen, member.x, 255, "Zomper"_cp);
}

void DrawZomperWithLabels(Shell& shell, const ZomperCastMember& member) {
    DrawZomperFigure(shell, member.kind, member.x, kZomperY);
    DrawZomperLabels(shell.screen, member);
}

void EraseSpeechBand(Surface& screen) {
    screen.SetFill(SolidFill, Black);
    screen.FillBox(0, 320, 639, 479);
}

}  // namespace zx
