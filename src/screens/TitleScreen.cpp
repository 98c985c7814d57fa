#include "screens/TitleScreen.h"

#include "screens/Prompts.h"
#include "screens/TypeText.h"
#include "shell/ScreenDrawing.h"
#include "shell/Shell.h"

namespace zx {

// The title word ZOMPERIX stands under the bar, followed by a framed
// "!!!". The letters are blocks of straight edges; the Z is tall, the
// others have the height of small capitals.

namespace {

constexpr int kTop = 329;     // of the letters after the first
constexpr int kBottom = 389;  // of all letters
constexpr int kStem = 12;     // vertical strokes
constexpr int kArm = 13;      // horizontal strokes
constexpr int kCut = 6;       // chamfered corners of the round letters

using Outline = std::vector<TitlePoint>;

TitleGlyph Glyph(int colour, std::vector<Outline> outlines, TitlePoint seed) {
    return TitleGlyph{colour, {TitleShape{std::move(outlines), seed}}};
}

// The letters' outlines, point by point as drawn.
// clang-format off
TitleGlyph LetterO(int l, int r) {
    return Glyph(White,
                 {{{l + kCut, kTop}, {r - kCut, kTop}, {r, kTop + kCut}, {r, kBottom - kCut}, {r - kCut, kBottom},
                   {l + kCut, kBottom}, {l, kBottom - kCut}, {l, kTop + kCut}},
                  {{l + kStem, kTop + kArm}, {r - kStem, kTop + kArm}, {r - kStem, kBottom - kArm},
                   {l + kStem, kBottom - kArm}}},
                 {l + 1, kTop + kCut + 2});
}

TitleGlyph LetterM(int l, int r) {
    const int mid = (l + r) / 2;
    return Glyph(White,
                 {{{l, kTop}, {l + kStem + 1, kTop}, {mid, kTop + 21}, {r - kStem - 1, kTop}, {r, kTop}, {r, kBottom},
                   {r - kStem, kBottom}, {r - kStem, kTop + 26}, {mid, kTop + 46}, {l + kStem, kTop + 26},
                   {l + kStem, kBottom}, {l, kBottom}}},
                 {l + 1, kTop + 1});
}

// The bowl of P and R: its lower edge, and the hole in it.
constexpr int kBowlBottom = 369;
constexpr int kHoleBottom = 356;

TitleGlyph LetterP(int l, int r) {
    return Glyph(White,
                 {{{l, kTop}, {r - kCut, kTop}, {r, kTop + kCut}, {r, kBowlBottom - kCut}, {r - kCut, kBowlBottom},
                   {l + kStem, kBowlBottom}, {l + kStem, kBottom}, {l, kBottom}},
                  {{l + kStem, kTop + kArm}, {r - kStem, kTop + kArm}, {r - kStem, kHoleBottom},
                   {l + kStem, kHoleBottom}}},
                 {l + 1, kTop + 1});
}

TitleGlyph LetterR(int l, int r) {
    const int leg = kStem + 2;  // the leg runs down to the right, 8 pixels
    return Glyph(White,
                 {{{l, kTop}, {r - kCut, kTop}, {r, kTop + kCut}, {r, kBowlBottom - kCut}, {r - kCut, kBowlBottom},
                   {r - 8, kBowlBottom}, {r, kBottom}, {r - leg, kBottom}, {r - leg - 8, kBowlBottom},
                   {l + kStem, kBowlBottom}, {l + kStem, kBottom}, {l, kBottom}},
                  {{l + kStem, kTop + kArm}, {r - kStem, kTop + kArm}, {r - kStem, kHoleBottom},
                   {l + kStem, kHoleBottom}}},
                 {l + 1, kTop + 1});
}

TitleGlyph LetterE(int l, int r) {
    const int mid = (kTop + kBottom) / 2;
    return Glyph(White,
                 {{{l, kTop}, {r, kTop}, {r, kTop + kArm}, {l + kStem, kTop + kArm}, {l + kStem, mid - 6},
                   {r - 5, mid - 6}, {r - 5, mid + 6}, {l + kStem, mid + 6}, {l + kStem, kBottom - kArm},
                   {r, kBottom - kArm}, {r, kBottom}, {l, kBottom}}},
                 {l + 1, kTop + 1});
}

TitleGlyph LetterI(int l, int r) {
    return Glyph(White, {{{l, kTop}, {r, kTop}, {r, kBottom}, {l, kBottom}}}, {l + 1, kTop + 1});
}

// Two crossing arms of width w from corner to corner of the box; the
// notches lie where their edges meet.
TitleGlyph LetterX(int colour, int l, int top, int r, int bottom, int w) {
    const int width = r - l;
    const int height = bottom - top;
    const int slant = width - w;
    const int midY = (top + bottom) / 2;
    const int mid = (l + r) / 2;
    const int notch = height * (width - 2 * w) / (2 * slant);  // depth of the top and bottom notches
    const int side = slant / 2;
    return Glyph(colour,
                 {{{l, top}, {l + w, top}, {mid, top + notch}, {r - w, top}, {r, top}, {l + w + side, midY},
                   {r, bottom}, {r - w, bottom}, {mid, bottom - notch}, {l + w, bottom}, {l, bottom},
                   {l + side, midY}}},
                 {l + 3, top + 2});
}

// clang-format on

}  // namespace

const std::vector<TitleGlyph>& TitleWordGlyphs() {
    static const std::vector<TitleGlyph> glyphs = {
        // Z, tall: its top arm is where the bar starts. A tick under the
        // left end of the arm and one over the right end of the foot, and
        // a diagonal from corner to corner, so that it reads as a Z and
        // not as an L under the bar.
        Glyph(Magenta,
              {{{95, 299},
                {125, 299},
                {125, 314},
                {106, 374},
                {115, 374},
                {115, 360},
                {125, 360},
                {125, 389},
                {95, 389},
                {95, 374},
                {114, 314},
                {105, 314},
                {105, 328},
                {95, 328}}},
              {96, 300}),
        LetterO(130, 170),
        LetterM(175, 225),
        LetterP(230, 267),
        LetterE(272, 305),
        LetterR(310, 349),
        LetterI(354, 368),
        LetterX(White, 373, kTop, 410, kBottom, 13),
    };
    return glyphs;
}

const std::vector<TitleGlyph>& TitleSuffixGlyphs() {
    // An exclamation mark: a wedge and a dot under it.
    auto exclamation = [](int colour, int l, int r, int taper, int dotInset) {
        const int mid = (l + r) / 2;
        return TitleGlyph{
            colour,
            {TitleShape{{{{l, 309}, {r, 309}, {r - taper, 364}, {l + taper, 364}}}, {mid, 310}},
             TitleShape{{{{l + dotInset, 373}, {r - dotInset, 373}, {r - dotInset, 389}, {l + dotInset, 389}}},
                        {mid, 380}}}};
    };
    static const std::vector<TitleGlyph> glyphs = {
        exclamation(Red, 450, 490, 10, 10),
        exclamation(Yellow, 495, 510, 3, 0),
        exclamation(Yellow, 515, 530, 3, 0),
    };
    return glyphs;
}

void DrawTitleGlyph(Shell& shell, const TitleGlyph& glyph) {
    Surface& g = shell.screen;
    g.SetPenColour(glyph.colour);
    g.SetFill(SolidFill, glyph.colour);
    for (const TitleShape& shape : glyph.shapes) {
        for (const auto& outline : shape.outlines) {
            g.MovePen(outline.front().x, outline.front().y);
            for (std::size_t i = 1; i < outline.size(); ++i) g.DrawLineTo(outline[i].x, outline[i].y);
            g.DrawLineTo(outline.front().x, outline.front().y);
        }
        g.FloodRegion(shape.seed.x, shape.seed.y, glyph.colour);
    }
}

void ShowTitleScreen(Shell& shell, int stepPause) {
    Surface& g = shell.screen;
    const int p = stepPause;
    auto wait = [&](int ms) { shell.WaitMs(ms); };

    wait(p);
    const auto& word = TitleWordGlyphs();
    DrawTitleGlyph(shell, word.front());
    wait(p);
    for (std::size_t i = 1; i < word.size(); ++i) {
        DrawTitleGlyph(shell, word[i]);
        wait(i + 1 < word.size() ? p : 2 * p);
    }
    for (const TitleGlyph& glyph : TitleSuffixGlyphs()) {
        DrawTitleGlyph(shell, glyph);
        wait(p);
    }

    // Rules above and below the suffix.
    g.SetPenColour(White);
    g.DrawLine(540, 307, 440, 307);
    g.DrawLine(440, 391, 540, 391);

    // The bar: the first letter's top arm stretched over the whole word.
    g.MovePen(125, 299);
    g.SetPenColour(Magenta);
    g.SetFill(SolidFill, Magenta);
    if (p != 0) {
        for (int step = 1; step <= 142; ++step) {
            wait(30);
            const int x = g.PenX();
            g.DrawLine(x + 1, 299, x + 1, 314);
            g.DrawLine(x + 2, 299, x + 2, 314);
            g.MovePen(x + 2, 299);
        }
        wait(10);
        g.DrawLine(410, 299, 410, 314);
    } else {
        g.DrawLineTo(410, 299);
        g.DrawLineTo(410, 314);
        g.DrawLineTo(125, 314);
        g.FloodRegion(126, 300, Magenta);
    }

    if (p != 0) {
        g.SetPenColour(Brown);
        TypeText(shell, 400, Tr(shell, kTitleSubtitle), 190, 400);
        wait(p);
        g.SetPenColour(White);
        TypeText(shell, 400, kTitleVersion, 445, 420);
    } else {
        g.SetPenColour(Brown);
        g.DrawText(190, 400, Tr(g, kTitleSubtitle));
        g.SetPenColour(White);
        g.DrawText(445, 420, kTitleVersion);
    }

    g.SetPenColour(White);
    WaitMouseKey(shell);
}

}  // namespace zx
