#include "screens/Intro.h"

#include <algorithm>

#include "screens/TypeText.h"
#include "screens/ZomperFigure.h"
#include "shell/Console.h"
#include "shell/Cp437.h"
#include "shell/ScreenHelpers.h"

namespace zx {

namespace {

// Each speaks in the colour of its labels.
constexpr int kZettColour = kZomperCast[0].colour;
constexpr int kIxColour = kZomperCast[1].colour;
constexpr int kYpsiColour = kZomperCast[2].colour;
constexpr int kAllColour = Cyan;

// A solid bar of a block letter: x offsets inside the cell, and how far
// its top (a) and bottom (b) stand above the letter's bottom edge.
struct Bar {
    int left;
    int right;
    int a;
    int b;
};

struct BlockLetter {
    int cellLeft;
    int cellRight;
    int colour;
    int landing[4];  // cleared as the letter lands: the figure's labels and the speech band under it
    int wordX;       // where the author word is typed from
    Bar bars[4];
    int barCount;
};

// T, H and L: the initials of the author line.
constexpr BlockLetter kLetters[3] = {
    {120, 220, Magenta, {0, 245, 240, 479}, 136, {{0, 100, 150, 120}, {35, 65, 120, 0}}, 2},
    {270, 370, Red, {240, 245, 400, 479}, 295, {{0, 30, 150, 0}, {70, 100, 150, 0}, {30, 70, 90, 60}}, 3},
    {420, 520, Yellow, {400, 245, 600, 479}, 434, {{0, 30, 150, 30}, {0, 100, 30, 0}}, 2},
};

constexpr int kStarCenters[4][2] = {{80, 80}, {560, 80}, {80, 400}, {560, 400}};

void EraseStar(Console& con, int corner) {
    const auto& c = kStarCenters[corner - 1];
    con.gfx.SetFill(SolidFill, Black);
    con.gfx.FillBox(c[0] - 50, c[1] - 50, c[0] + 50, c[1] + 50);
}

void Say(Console& con, const SpeechRow& row) {
    CenterLine(con.gfx, 22, row.line1);
    if (!row.line2.empty()) CenterLine(con.gfx, 23, row.line2);
}

// Row in the order spoken (1..13): pen, speech, its wait, erase.
void SpeakRow(Console& con, int number) {
    const SpeechRow& row = kIntroDialogue[number - 1];
    con.gfx.SetPenColour(row.colour);
    Say(con, row);
    con.sys.WaitMs(row.waitMs);
    EraseSpeechBand(con.gfx);
}

void LetFall(Console& con, int letter) {
    const BlockLetter& l = kLetters[letter - 1];
    int y = 0;
    do {
        y += 10;
        if (y == 240) {
            con.gfx.SetFill(SolidFill, Black);
            con.gfx.FillBox(l.landing[0], l.landing[1], l.landing[2], l.landing[3]);
        }
        con.sys.WaitMs(100);
        DrawFallingLetter(con, letter, y);
    } while (y != 240);
}

}  // namespace

const std::array<SpeechRow, 13> kIntroDialogue = {{
    {kZettColour, "Zett : Hallo, liebe Freunde von KNOBELWERK SOFTWARE !"_cp, {}, 9000},
    {kIxColour, "Ix : Nach langen Jahren der Unterdrückung durch Torsten H. Lehmann"_cp,
     "haben wir es endlich geschafft !"_cp, 10000},
    {kYpsiColour, "Ypsi : Stolz präsentieren wir Ihnen unser ERSTES EIGENES Programm :"_cp, {}, 9000},
    {kAllColour, "ALLE : A simple Zomper-Day"_cp, {}, 9000},
    {kZettColour, "Zett : Es simuliert einen Tag im Leben eines Zompers in seiner vollen Länge !"_cp, {}, 9000},
    {kIxColour, "Ix : Jede einzelne Sekunde eines WINTERTAGES im Leben eines Zompers"_cp,
     "wird naturgetreu nachgebildet !"_cp, 9000},
    {kYpsiColour, "Ypsi : Sie sehen also genau 24 Stunden lang einen SCHWARZEN BILDSCHIRM,"_cp,
     "denn Zomper halten bekanntlich Winterschlaf !"_cp, 11000},
    {kZettColour, "Zett : Sie fragen sich jetzt sicher, wie man etwas so Schwieriges"_cp,
     "überhaupt verwirklichen konnte ..."_cp, 10000},
    {kIxColour, "Ix : Für dieses Programm waren JAHRE der Forschung nötig !"_cp, {}, 9000},
    {kYpsiColour, "Ypsi : Außerdem mußten komplizierte Programmroutinen entwickelt werden !"_cp, {}, 9000},
    {kAllColour, "ALLE : Und nun viel Spaß mit A SIMPLE ZOMPER-DAY !!!"_cp, {}, 8000},
    {kIxColour, "Ix : Was war das ???"_cp, {}, 6000},
    {kYpsiColour, "Ypsi : Oh nein, das wäre ja auch zu schön gewesen ..."_cp, {}, 7000},
}};

void DrawCornerStar(Console& con, int corner) {
    const int cx = kStarCenters[corner - 1][0];
    const int cy = kStarCenters[corner - 1][1];
    con.gfx.DrawLine(cx - 20, cy, cx + 20, cy);
    con.gfx.DrawLine(cx, cy - 20, cx, cy + 20);
    con.gfx.DrawLine(cx - 20, cy - 20, cx + 20, cy + 20);
    con.gfx.DrawLine(cx - 20, cy + 20, cx + 20, cy - 20);
}

void DrawFallingLetter(Console& con, int letter, int y) {
    const BlockLetter& l = kLetters[letter - 1];
    con.gfx.SetFill(SolidFill, Black);
    con.gfx.FillBox(l.cellLeft, std::max(y - 160, 1), l.cellRight, y);
    // Bars still above the top edge are left out; the others are cut at
    // y = 1, so the letter slides into view.
    con.gfx.SetFill(SolidFill, l.colour);
    for (int i = 0; i < l.barCount; ++i) {
        const Bar& bar = l.bars[i];
        if (y > bar.b) {
            con.gfx.FillBox(l.cellLeft + bar.left, std::max(y - bar.a, 1), l.cellLeft + bar.right, y - bar.b);
        }
    }
}

void PlayIntro(Console& con) {
    Surface& g = con.gfx;
    auto wait = [&](int ms) { con.sys.WaitMs(ms); };

    // Opening words.
    g.SetPenColour(Yellow);
    TypeText(con, 300, "Zomper"_cp, 264, 160);
    wait(2000);
    g.SetPenColour(Red);
    TypeText(con, 300, "proudly"_cp, 248, 192);
    wait(1000);
    g.SetPenColour(White);
    TypeText(con, 300, "present"_cp, 312, 192);
    wait(2000);

    // The stars one by one, in white.
    for (int corner = 1; corner <= 4; ++corner) {
        DrawCornerStar(con, corner);
        wait(400);
        EraseStar(con, corner);
    }
    wait(2000);

    // Four blinks of all stars; the title of the joke comes with the last.
    for (int blink = 1; blink <= 4; ++blink) {
        g.SetPenColour(White);
        for (int corner = 1; corner <= 4; ++corner) DrawCornerStar(con, corner);
        if (blink == 4) {
            g.SetPenColour(Cyan);
            g.DrawText(240, 240, "A SIMPLE ZOMPER-DAY"_cp);
        }
        wait(400);
        for (int corner = 1; corner <= 4; ++corner) EraseStar(con, corner);
        wait(1000);
    }

    wait(2500);
    g.ClearScreen();
    wait(2000);

    // The three Zomper step forward and introduce themselves.
    for (int i = 0; i < 3; ++i) {
        const ZomperCastMember& member = kZomperCast[i];
        DrawZomperFigure(con, member.kind, member.x, kZomperY);
        wait(3000);
        DrawZomperLabels(g, member);
        wait(3000);
        SpeakRow(con, i + 1);
    }

    for (int row = 4; row <= 11; ++row) SpeakRow(con, row);
    wait(3000);

    // The letters fall on them: middle, left, right.
    LetFall(con, 2);
    wait(4000);
    SpeakRow(con, 12);
    wait(2000);

    LetFall(con, 1);
    wait(4000);
    SpeakRow(con, 13);
    wait(2000);

    LetFall(con, 3);
    wait(4000);

    // The author line under the letters.
    g.SetPenColour(kLetters[0].colour);
    TypeText(con, 400, kAuthorWords[0], kLetters[0].wordX, 245);
    wait(3500);
    g.SetPenColour(kLetters[1].colour);
    TypeText(con, 400, kAuthorWords[1], kLetters[1].wordX, 245);
    wait(3500);
    g.SetPenColour(kLetters[2].colour);
    TypeText(con, 400, kAuthorWords[2], kLetters[2].wordX, 245);
    wait(3500);
    g.SetPenColour(Cyan);
    TypeText(con, 500, "presents"_cp, 283, 265);
}

void ShowPresenters(Console& con) {
    for (int letter = 1; letter <= 3; ++letter) DrawFallingLetter(con, letter, 240);
    for (int i = 0; i < 3; ++i) {
        con.gfx.SetPenColour(kLetters[i].colour);
        con.gfx.DrawText(kLetters[i].wordX, 245, kAuthorWords[i]);
    }
    con.gfx.SetPenColour(Cyan);
    con.gfx.DrawText(283, 265, "presents"_cp);
}

}  // namespace zx
