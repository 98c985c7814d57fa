#include "screens/Intro.h"

#include <algorithm>

#include "screens/TypeText.h"
#include "screens/ZomperFigure.h"
#include "shell/Cp437.h"
#include "shell/ScreenDrawing.h"
#include "shell/Shell.h"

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

void EraseStar(Shell& shell, int corner) {
    const auto& c = kStarCenters[corner - 1];
    shell.screen.SetFill(SolidFill, Black);
    shell.screen.FillBox(c[0] - 50, c[1] - 50, c[0] + 50, c[1] + 50);
}

void Say(Shell& shell, const SpeechRow& row) {
    CenterLine(shell.screen, 22, Tr(shell, row.line1));
    if (!row.line2.utf8.empty()) CenterLine(shell.screen, 23, Tr(shell, row.line2));
}

// Row in the order spoken (1..13): pen, speech, its wait, erase.
void SpeakRow(Shell& shell, int number) {
    const SpeechRow& row = kIntroDialogue[number - 1];
    shell.screen.SetPenColour(row.colour);
    Say(shell, row);
    shell.WaitMs(row.waitMs);
    EraseSpeechBand(shell.screen);
}

void LetFall(Shell& shell, int letter) {
    const BlockLetter& l = kLetters[letter - 1];
    int y = 0;
    do {
        y += 10;
        if (y == 240) {
            shell.screen.SetFill(SolidFill, Black);
            shell.screen.FillBox(l.landing[0], l.landing[1], l.landing[2], l.landing[3]);
        }
        shell.WaitMs(100);
        DrawFallingLetter(shell, letter, y);
    } while (y != 240);
}

}  // namespace

const std::array<SpeechRow, 13> kIntroDialogue = {{
    {kZettColour, N_("Zett : Hallo, liebe Freunde von KNOBELWERK SOFTWARE !"), {}, 9000},
    {kIxColour, N_("Ix : Nach langen Jahren der Unterdrückung durch Torsten H. Lehmann"),
     N_("haben wir es endlich geschafft !"), 10000},
    {kYpsiColour, N_("Ypsi : Stolz präsentieren wir Ihnen unser ERSTES EIGENES Programm :"), {}, 9000},
    {kAllColour, N_("ALLE : A simple Zomper-Day"), {}, 9000},
    {kZettColour, N_("Zett : Es simuliert einen Tag im Leben eines Zompers in seiner vollen Länge !"), {}, 9000},
    {kIxColour, N_("Ix : Jede einzelne Sekunde eines WINTERTAGES im Leben eines Zompers"),
     N_("wird naturgetreu nachgebildet !"), 9000},
    {kYpsiColour, N_("Ypsi : Sie sehen also genau 24 Stunden lang einen SCHWARZEN BILDSCHIRM,"),
     N_("denn Zomper halten bekanntlich Winterschlaf !"), 11000},
    {kZettColour, N_("Zett : Sie fragen sich jetzt sicher, wie man etwas so Schwieriges"),
     N_("überhaupt verwirklichen konnte ..."), 10000},
    {kIxColour, N_("Ix : Für dieses Programm waren JAHRE der Forschung nötig !"), {}, 9000},
    {kYpsiColour, N_("Ypsi : Außerdem mußten komplizierte Programmroutinen entwickelt werden !"), {}, 9000},
    {kAllColour, N_("ALLE : Und nun viel Spaß mit A SIMPLE ZOMPER-DAY !!!"), {}, 8000},
    {kIxColour, N_("Ix : Was war das ???"), {}, 6000},
    {kYpsiColour, N_("Ypsi : Oh nein, das wäre ja auch zu schön gewesen ..."), {}, 7000},
}};

void DrawCornerStar(Shell& shell, int corner) {
    const int cx = kStarCenters[corner - 1][0];
    const int cy = kStarCenters[corner - 1][1];
    shell.screen.DrawLine(cx - 20, cy, cx + 20, cy);
    shell.screen.DrawLine(cx, cy - 20, cx, cy + 20);
    shell.screen.DrawLine(cx - 20, cy - 20, cx + 20, cy + 20);
    shell.screen.DrawLine(cx - 20, cy + 20, cx + 20, cy - 20);
}

void DrawFallingLetter(Shell& shell, int letter, int y) {
    const BlockLetter& l = kLetters[letter - 1];
    shell.screen.SetFill(SolidFill, Black);
    shell.screen.FillBox(l.cellLeft, std::max(y - 160, 1), l.cellRight, y);
    // Bars still above the top edge are left out; the others are cut at
    // y = 1, so the letter slides into view.
    shell.screen.SetFill(SolidFill, l.colour);
    for (int i = 0; i < l.barCount; ++i) {
        const Bar& bar = l.bars[i];
        if (y > bar.b) {
            shell.screen.FillBox(l.cellLeft + bar.left, std::max(y - bar.a, 1), l.cellLeft + bar.right, y - bar.b);
        }
    }
}

void PlayIntro(Shell& shell) {
    Surface& g = shell.screen;
    auto wait = [&](int ms) { shell.WaitMs(ms); };

    // Opening words.
    g.SetPenColour(Yellow);
    TypeText(shell, 300, "Zomper"_cp, 264, 160);
    wait(2000);
    g.SetPenColour(Red);
    TypeText(shell, 300, "proudly"_cp, 248, 192);
    wait(1000);
    g.SetPenColour(White);
    TypeText(shell, 300, "present"_cp, 312, 192);
    wait(2000);

    // The stars one by one, in white.
    for (int corner = 1; corner <= 4; ++corner) {
        DrawCornerStar(shell, corner);
        wait(400);
        EraseStar(shell, corner);
    }
    wait(2000);

    // Four blinks of all stars; the title of the joke comes with the last.
    for (int blink = 1; blink <= 4; ++blink) {
        g.SetPenColour(White);
        for (int corner = 1; corner <= 4; ++corner) DrawCornerStar(shell, corner);
        if (blink == 4) {
            g.SetPenColour(Cyan);
            g.DrawText(240, 240, "A SIMPLE ZOMPER-DAY"_cp);
        }
        wait(400);
        for (int corner = 1; corner <= 4; ++corner) EraseStar(shell, corner);
        wait(1000);
    }

    wait(2500);
    g.ClearScreen();
    wait(2000);

    // The three Zomper step forward and introduce themselves.
    for (int i = 0; i < 3; ++i) {
        const ZomperCastMember& member = kZomperCast[i];
        DrawZomperFigure(shell, member.kind, member.x, kZomperY);
        wait(3000);
        DrawZomperLabels(g, member);
        wait(3000);
        SpeakRow(shell, i + 1);
    }

    for (int row = 4; row <= 11; ++row) SpeakRow(shell, row);
    wait(3000);

    // The letters fall on them: middle, left, right.
    LetFall(shell, 2);
    wait(4000);
    SpeakRow(shell, 12);
    wait(2000);

    LetFall(shell, 1);
    wait(4000);
    SpeakRow(shell, 13);
    wait(2000);

    LetFall(shell, 3);
    wait(4000);

    // The author line under the letters.
    g.SetPenColour(kLetters[0].colour);
    TypeText(shell, 400, kAuthorWords[0], kLetters[0].wordX, 245);
    wait(3500);
    g.SetPenColour(kLetters[1].colour);
    TypeText(shell, 400, kAuthorWords[1], kLetters[1].wordX, 245);
    wait(3500);
    g.SetPenColour(kLetters[2].colour);
    TypeText(shell, 400, kAuthorWords[2], kLetters[2].wordX, 245);
    wait(3500);
    g.SetPenColour(Cyan);
    TypeText(shell, 500, "presents"_cp, 283, 265);
}

void ShowPresenters(Shell& shell) {
    for (int letter = 1; letter <= 3; ++letter) DrawFallingLetter(shell, letter, 240);
    for (int i = 0; i < 3; ++i) {
        shell.screen.SetPenColour(kLetters[i].colour);
        shell.screen.DrawText(kLetters[i].wordX, 245, kAuthorWords[i]);
    }
    shell.screen.SetPenColour(Cyan);
    shell.screen.DrawText(283, 265, "presents"_cp);
}

}  // namespace zx
