// The 640 x 480, 16-colour drawing surface and its primitives.
//
// Everything the game shows is drawn here, in palette indices 0..15.
// Pixels outside the screen are clipped silently. Outlines of circles,
// arcs and ovals are 8-connected and closed, so a 4-connected flood
// started inside one never leaks out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Device.h"
#include "platform/Palette.h"
#include "shell/Catalogue.h"

namespace zx {

// A table, laid out by hand.
// clang-format off
enum Colour : std::uint8_t {
    Black = 0, Blue, Green, Cyan, Red, Magenta, Brown, LightGrey,
    DarkGrey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White,
};
// clang-format on

enum FillPattern : std::uint8_t { EmptyFill = 0, SolidFill = 1 };

class Surface {
public:
    Surface();

    // Cleared to black, pen 15, solid fill 15, current point (0, 0).
    void Reset();

    void ClearScreen();
    void SetPenColour(int colour);
    int PenColour() const { return pen_; }

    // The language the game's texts are drawn in: German until told
    // otherwise. Kept across Reset(): it is the player's, not the picture's.
    void SetLanguage(Language language) { catalogue_ = &Catalogue::Of(language); }
    const Catalogue& Texts() const { return *catalogue_; }

    // CP437 bytes; top-left of the first 8 x 8 cell at (x, y); only set
    // glyph pixels are painted.
    void DrawText(int x, int y, std::string_view cp437);

    void DrawLine(int x1, int y1, int x2, int y2);
    void MovePen(int x, int y);
    void DrawLineTo(int x, int y);
    int PenX() const { return penX_; }
    int PenY() const { return penY_; }

    void SetFill(int pattern, int colour);
    void FillBox(int left, int top, int right, int bottom);
    void FloodRegion(int x, int y, int borderColour);

    void DrawCircle(int x, int y, int radius);
    // Angles in degrees, counter-clockwise from three o'clock.
    void DrawArc(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
    void FillOval(int x, int y, int xRadius, int yRadius);

    // Saved blocks: a 4-byte header (width, height) and the pixels.
    static std::size_t RectImageSize(int left, int top, int right, int bottom);
    void SaveRect(int left, int top, int right, int bottom, std::span<std::uint8_t> block) const;
    void RestoreRect(int x, int y, std::span<const std::uint8_t> block, int mode);

    std::uint8_t Pixel(int x, int y) const;
    void PutPixel(int x, int y, int colour);
    const std::uint8_t* Pixels() const { return pixels_.data(); }

    // Bumped whenever a pixel actually changes value; the shell presents
    // and decides whether a loop is idle from it.
    std::uint64_t Version() const { return version_; }

private:
    void Plot(int x, int y, std::uint8_t colour);
    void PlotPen(int x, int y) { Plot(x, y, pen_); }
    std::uint8_t FillColourAt() const;
    void FillSpan(int x1, int x2, int y);
    std::vector<std::pair<int, int>> EllipsePoints(int xRadius, int yRadius) const;

    std::vector<std::uint8_t> pixels_;
    std::uint8_t pen_ = White;
    std::uint8_t fillPattern_ = SolidFill;
    std::uint8_t fillColour_ = White;
    int penX_ = 0;
    int penY_ = 0;
    std::uint64_t version_ = 0;
    std::uint64_t clearedAt_ = 0;  // the version the last clear left; all black then
    const Catalogue* catalogue_ = &Catalogue::Of(Language::German);
};

// A text of the game in the surface's language, as CP437 bytes:
//     screen.DrawText(x, y, Tr(screen, "Stein wählen"));
inline std::string_view Tr(const Surface& surface, const GermanText& german) { return Tr(surface.Texts(), german); }

}  // namespace zx
