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

void DrawZomperFigure(Surface& g, int kind, int x, int y) {
    const FigureColours colours = ColoursOf(kind);

    // Hair: a block with four zigzag teeth on top.
    g.SetPenColour(colours.hair);
    g.DrawLine(x - 19, y - 22, x - 19, y - 42);
    g.MovePen(x - 19, y - 42);
    for (int i = 1; i <= 8; ++i) g.DrawLineTo(x - 19 + 5 * i, i % 2 ? y - 37 : y - 42);
    g.DrawLineTo(x + 21, y - 22);
    g.DrawLineTo(x - 19, y - 22);
    g.SetFill(SolidFill, colours.hair);
    g.FloodRegion(x - 18, y - 23, colours.hair);

    // Ears; the face covers their inner halves.
    g.SetPenColour(Brown);
    g.DrawArc(x - 29, y - 10, 0, 360, 5, 5);
    g.SetFill(SolidFill, Brown);
    g.FloodRegion(x - 30, y - 10, Brown);
    g.DrawArc(x + 29, y - 10, 0, 360, 5, 5);
    g.FloodRegion(x + 30, y - 10, Brown);

    // Face, over the lower edge of the hair.
    g.SetPenColour(White);
    g.DrawCircle(x, y, 30);
    g.SetFill(SolidFill, White);
    g.FloodRegion(x, y, White);

    // Smile: the lower part of a ring, closed by two short lines; the
    // rest of the ring is drawn away again in the face colour.
    g.SetPenColour(LightRed);
    g.DrawCircle(x, y, 25);
    g.DrawCircle(x, y, 20);
    g.DrawLine(x - 15, y + 20, x - 12, y + 17);
    g.DrawLine(x + 15, y + 20, x + 12, y + 17);
    g.SetFill(SolidFill, LightRed);
    g.FloodRegion(x - 10, y + 21, LightRed);
    g.SetPenColour(White);
    g.DrawCircle(x, y, 25);
    g.DrawCircle(x, y, 20);

    g.SetPenColour(colours.eyes);
    g.DrawCircle(x - 10, y - 15, 5);
    g.DrawCircle(x + 10, y - 15, 5);

    g.SetPenColour(Red);
    g.DrawCircle(x, y, 8);
    g.SetFill(SolidFill, Red);
    g.FloodRegion(x, y, Red);

    g.SetFill(SolidFill, colours.eyes);
    g.FloodRegion(x - 10, y - 15, colours.eyes);
    g.FloodRegion(x + 10, y - 15, colours.eyes);

    g.SetPenColour(White);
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
