// Figures for drawing on the software surface, headless (Google
// Benchmark): the whole game screen of a full 10 x 10 level, and a flood
// fill of the whole screen. Usage: draw_figures [benchmark flags]
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/LoadLevel.h"
#include "platform/Palette.h"
#include "platform/ScriptedDevice.h"
#include "platform/SharpScale.h"
#include "screens/GameScreen.h"
#include "shell/Surface.h"

namespace {

// A full grid with every stone in stock, so that every piece of the
// screen is drawn.
void FillLevel(zx::Game& game) {
    zx::PuzzleState& p = game.puzzle;
    p.ResetForLevel();
    p.ColumnCount = 10;
    p.RowCount = 10;
    p.MaxValue = 9;
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) p.Board[c][r] = static_cast<std::int16_t>((c * 7 + r * 3) % 19 - 9);
        p.ColumnTarget[c] = static_cast<std::int16_t>(c * 3 - 20);
        p.RowTarget[c] = static_cast<std::int16_t>(15 - c * 2);
    }
    for (int kind = 1; kind <= zx::kStoneKinds; ++kind) p.StoneStock[kind] = static_cast<std::int16_t>(kind + 2);
    p.ColumnLock[4] = 1;
    game.CurrentPlayer.PlayerName = "Annabella";
    game.CurrentPlayer.LevelBlockName = "Zahlengarten";
    game.LevelNumber = 50;
}

void DrawGameScreen10x10(benchmark::State& state) {
    zx::ScriptedDevice device;
    device.ReturnWhenIdle();
    zx::Game game(device);
    game.shell.mouse.StartUp();
    game.shell.GraphicsOpen(9, 2, "");
    FillLevel(game);
    for (auto _ : state) {
        zx::ShowGameScreen(game);
        benchmark::DoNotOptimize(game.shell.screen.Pixels());
    }
}
BENCHMARK(DrawGameScreen10x10)->Unit(benchmark::kMicrosecond);

void FloodRegionFullScreen(benchmark::State& state) {
    zx::Surface screen;
    screen.ClearScreen();
    int colour = zx::Blue;
    for (auto _ : state) {
        // The fill colour alternates, so that every pass repaints all
        // 640 x 480 pixels; the border colour appears nowhere.
        screen.SetFill(zx::SolidFill, colour);
        screen.FloodRegion(320, 240, zx::White);
        colour = colour == zx::Blue ? zx::Red : zx::Blue;
        benchmark::DoNotOptimize(screen.Pixels());
    }
    state.SetItemsProcessed(state.iterations() * zx::kScreenWidth * zx::kScreenHeight);
}
BENCHMARK(FloodRegionFullScreen)->Unit(benchmark::kMicrosecond);

// The window's scaling of a whole picture: whole factors, and sharp
// scaling to a 1366 x 768 screen's height and a 1920 x 1080 one's.
void ScalePicture(benchmark::State& state) {
    zx::Surface gfx;
    gfx.SetPenColour(zx::Yellow);
    for (int y = 0; y < 480; y += 8) gfx.DrawText(0, y, std::string(80, static_cast<char>('A' + y / 8 % 26)));
    std::uint32_t colours[16];
    for (std::size_t i = 0; i < 16; ++i) colours[i] = 0xFF000000u | zx::kPalette[i];
    const int width = static_cast<int>(state.range(0));
    const int height = width * 3 / 4;
    zx::SharpScaler scaler(width, height);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
    for (auto _ : state) {
        scaler.Scale(gfx.Pixels(), colours, reinterpret_cast<std::uint8_t*>(out.data()), width * 4);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(ScalePicture)->Arg(640)->Arg(1280)->Arg(1024)->Arg(1440)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
