// A long random session through the whole game, headless in virtual
// time: the real program entry on a device that makes up mouse and key
// events as fast as the game takes them. At every wait of the game (so
// after every placement, which is followed by a pause) it checks that
// cells stay in -9..9, that no stone stock is below 0, and that a locked
// row or column keeps its values; the heap in use is sampled and must
// not keep growing. When the program stops (the quit question answered
// "Ja") it is started again in the same folder.
//
// Usage: soak [events (1000000)] [time limit in seconds (600)] [seed]
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/PlayerFiles.h"
#include "game/ProgramEntry.h"
#include "platform/Device.h"
#include "rules/DefaultLevelBlock.h"
#include "rules/LevelFile.h"
#include "screens/Layout.h"
#include "shell/Cp437.h"
#include "shell/Font.h"
#include "shell/ProgramStop.h"

namespace fs = std::filesystem;

namespace {

struct SoakEnded {};
struct SoakFailed {
    std::string message;
};

class RandomDevice : public zx::Device {
public:
    RandomDevice(std::uint64_t seed, long eventCount) : random_(seed), eventsLeft_(eventCount) {
        // Room for every sample up front, so that the samples themselves
        // do not show as heap growth.
        heapAtLevelStart.reserve(1 << 18);
    }

    void Watch(zx::Game* game) {
        game_ = game;
        locked_ = {};
    }

    bool HasMouse() const override { return true; }
    zx::TimeUs NowUs() override { return nowUs_; }
    bool PollEvent(zx::InputEvent& event) override {
        if (pending_.empty()) return false;
        event = pending_.front();
        pending_.erase(pending_.begin());
        return true;
    }
    void WaitForEvent(zx::TimeUs deadline) override {
        Check();
        if (!pending_.empty()) return;
        // The next event comes after a short random pause, unless the
        // game's deadline comes first.
        const zx::TimeUs next = nowUs_ + 1000 * static_cast<zx::TimeUs>(random_() % 120);
        if (deadline < next) {
            nowUs_ = std::max(nowUs_, deadline);
            return;
        }
        nowUs_ = next;
        MakeEvent();
    }
    void Present(const zx::Frame&) override { ++presents_; }
    zx::TimeMs MinFrameIntervalMs() const override { return 16; }
    void SetInterruptKeyEnabled(bool) override {}

    long events = 0, placements = 0, levelsStarted = 0, levelsSolved = 0, checks = 0, presents_ = 0;
    long lockedLinesSeen = 0;
    std::vector<std::size_t> heapAtLevelStart;

private:
    void Push(zx::InputEvent event) { pending_.push_back(event); }

    // True when the surface shows the text's glyph pixels at (x, y) in
    // any colour but black: which screen the game is on.
    bool Shows(int x, int y, std::string_view cp437) const {
        for (std::size_t i = 0; i < cp437.size(); ++i) {
            const zx::Glyph8& glyph = zx::GlyphOf(static_cast<std::uint8_t>(cp437[i]));
            for (int row = 0; row < 8; ++row) {
                for (int column = 0; column < 8; ++column) {
                    const bool set = glyph[row] & (0x80 >> column);
                    const int px = x + 8 * static_cast<int>(i) + column;
                    if (set != (game_->shell.screen.Pixel(px, y + row) != 0)) return false;
                }
            }
        }
        return true;
    }

    int Between(int low, int high) { return low + static_cast<int>(random_() % static_cast<unsigned>(high - low + 1)); }
    bool Chance(int percent) { return static_cast<int>(random_() % 100) < percent; }

    void Key(std::uint8_t character) { Push({.kind = zx::InputEvent::Kind::Key, .character = character}); }

    // Where the next click goes: mostly at what the screen offers, now and
    // then anywhere, so that every screen sees stray input too.
    void AimClick(int& x, int& y) {
        using zx::operator""_cp;
        x = Between(0, 639);
        y = Between(0, 479);
        if (!game_ || Chance(15)) return;
        const zx::PuzzleState& p = game_->puzzle;
        if (Shows(410, 300, "Linke Taste :"_cp)) {
            if (Chance(55) && p.ColumnCount > 0) {  // a cell
                x = Between(6, std::max(6, zx::layout::GridHitBox(p.Columns(), p.Rows()).right - 1));
                y = Between(6, std::max(6, zx::layout::GridHitBox(p.Columns(), p.Rows()).bottom - 1));
            } else {  // the stone panel; the quit and give-up stones rarely
                x = Between(6, 634);
                y = Between(328, 470);
                if (y < 399 && x > 95 && x < 275 && Chance(80)) y = Between(400, 470);
            }
        } else if (Shows(348, 186, "Nein"_cp)) {  // a yes/no question
            const bool yes = Shows(264, 160, "Intro zeigen ?"_cp) ? Chance(2) : Chance(30);
            x = yes ? Between(251, 299) : Between(341, 389);
            y = Between(181, 199);
        } else if (Shows(288, 80, "Steuerung"_cp)) {  // the main menu
            const auto pick = random_() % 100;
            if (pick < 3) {
                x = 322;
                y = 133;
            }  // Beenden
            else if (pick < 10) {
                x = 236;
                y = 245;
            }  // Anleitung
            else if (pick < 17) {
                x = 396;
                y = 245;
            }  // Story
            else if (pick < 55) {
                x = 252;
                y = 357;
            }  // Laden
            else {
                x = 388;
                y = 357;
            }  // Neu
        } else if (Shows(224, 64, "Wählen Sie den Level !!!"_cp)) {
            x = Between(5, 630);
            y = Between(171, 377);
        } else if (Shows(224, 160, "Möchten Sie ..."_cp) || Shows(264, 160, "Möchten Sie ..."_cp)) {
            x = Between(237, 403);
            y = Chance(50) ? Between(203, 221) : Between(251, 269);
        }
    }

    void MakeEvent() {
        using zx::operator""_cp;
        if (eventsLeft_-- <= 0) throw SoakEnded{};
        ++events;
        // The name entry takes letters, now and then a backspace, and Enter.
        const bool naming = game_ && Shows(80, 160, "Wie lautet Ihr Name ?: "_cp);
        // After Enter the screen still shows the question and waits for a
        // click, so a click comes now and then.
        if ((naming && Chance(80)) || Chance(4)) {
            static const char letters[] = "AnnaBertCarlaDoraEmilFritz";
            if (random_() % 10 == 0) {
                Push({.kind = zx::InputEvent::Kind::Key, .scanCode = static_cast<std::uint8_t>(0x3B + random_() % 10)});
            } else if (Chance(naming ? 15 : 30)) {
                Key(Chance(80) ? 13 : 8);
            } else if (Chance(15)) {
                Key(static_cast<std::uint8_t>('0' + random_() % 10));
            } else {
                Key(static_cast<std::uint8_t>(letters[random_() % (sizeof letters - 1)]));
            }
            if (naming) return;
        }
        int x, y;
        AimClick(x, y);
        Push({.kind = zx::InputEvent::Kind::PointerMove, .x = x, .y = y});
        if (Chance(15)) return;  // a move only
        const auto b = random_() % 100;
        const zx::MouseButton button =
            b < 85 ? zx::MouseButton::Left : (b < 97 ? zx::MouseButton::Right : zx::MouseButton::Middle);
        Push({.kind = zx::InputEvent::Kind::ButtonDown, .x = x, .y = y, .button = button});
        // Mostly a release later, sometimes in the same breath.
        if (Chance(40)) {
            Push({.kind = zx::InputEvent::Kind::ButtonUp, .x = x, .y = y, .button = button});
        } else {
            releaseDue_.push_back({.kind = zx::InputEvent::Kind::ButtonUp, .x = x, .y = y, .button = button});
        }
        if (releaseDue_.size() > 1 || Chance(50)) {
            for (const auto& up : releaseDue_) Push(up);
            releaseDue_.clear();
        }
    }

    void Fail(const std::string& what) {
        std::ostringstream out;
        out << what << " (after " << events << " events, virtual time " << nowUs_ / 1000 << " ms)";
        throw SoakFailed{out.str()};
    }

    void Check() {
        if (!game_) return;
        ++checks;
        const zx::PuzzleState& p = game_->puzzle;
        if (p.ColumnCount == 0) return;
        for (int c = 1; c <= zx::kMaxColumns; ++c) {
            for (int r = 1; r <= zx::kMaxRows; ++r) {
                if (p.Board[c][r] < -9 || p.Board[c][r] > 9) {
                    Fail("cell " + std::to_string(c) + "," + std::to_string(r) + " holds " +
                         std::to_string(p.Board[c][r]));
                }
            }
        }
        int stock = 0;
        for (int kind = 1; kind <= zx::kStoneKinds; ++kind) {
            if (p.StoneStock[kind] < 0) Fail("the stock of stone " + std::to_string(kind) + " is below 0");
            stock += p.StoneStock[kind];
        }
        // A level starts when the stock grows (a fresh file); a placement
        // takes one stone.
        if (stock > lastStock_) {
            ++levelsStarted;
            heapAtLevelStart.push_back(mallinfo2().uordblks);
        }
        if (stock == lastStock_ - 1) ++placements;
        lastStock_ = stock;
        if (p.Solved && !lastSolved_) ++levelsSolved;
        lastSolved_ = p.Solved;
        for (int r = 1; r <= p.Rows(); ++r) CheckLine(p.RowLock[r] != 0, r, true);
        for (int c = 1; c <= p.Columns(); ++c) CheckLine(p.ColumnLock[c] != 0, c, false);
    }

    void CheckLine(bool locked, int index, bool row) {
        auto& saved = locked_[row ? 0 : 1][static_cast<std::size_t>(index)];
        const zx::PuzzleState& p = game_->puzzle;
        std::vector<int> values;
        if (row) {
            for (int c = 1; c <= p.Columns(); ++c) values.push_back(p.Board[c][index]);
        } else {
            for (int r = 1; r <= p.Rows(); ++r) values.push_back(p.Board[index][r]);
        }
        if (!locked) {
            saved.clear();
            return;
        }
        if (saved.empty()) {
            saved = values;
            ++lockedLinesSeen;
        } else if (saved != values) {
            Fail(std::string("locked ") + (row ? "row " : "column ") + std::to_string(index) + " changed");
        }
    }

    std::mt19937_64 random_;
    long eventsLeft_;
    zx::TimeUs nowUs_ = 0;
    std::vector<zx::InputEvent> pending_;
    std::vector<zx::InputEvent> releaseDue_;
    zx::Game* game_ = nullptr;
    int lastStock_ = 0;
    bool lastSolved_ = false;
    std::array<std::array<std::vector<int>, zx::kMaxColumns + 1>, 2> locked_;
};

// The shipped levels, or stand-ins when none have been shipped yet.
void LayLevels(const fs::path& source) {
    std::ofstream("spin.dat").close();
    int copied = 0;
    if (fs::is_directory(source / "levels")) {
        for (const auto& entry : fs::directory_iterator(source / "levels")) {
            if (entry.path().extension() == ".lvl") {
                fs::copy_file(entry.path(), entry.path().filename());
                ++copied;
            }
        }
    }
    if (copied > 0) return;
    std::mt19937 random(7);
    for (int n = 1; n <= zx::kDefaultLevelCount; ++n) {
        std::ofstream out(zx::LevelFileName(zx::kDefaultLevelBlock, static_cast<std::uint8_t>(n)));
        const int columns = 3 + n % 8, rows = 3 + (n * 3) % 8;
        out << columns << "\n" << rows << "\n";
        for (int i = 0; i < columns * rows; ++i) out << static_cast<int>(random() % 19) - 9 << "\n";
        for (int i = 0; i < rows + columns; ++i) out << static_cast<int>(random() % 21) - 10 << "\n";
        for (int k = 0; k < 9; ++k) out << random() % 4 << "\n";
        out << 1 + random() % 9 << "\n";
    }
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

}  // namespace

int main(int argc, char** argv) {
    const long events = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1000000;
    const double limit = argc > 2 ? std::atof(argv[2]) : 600.0;
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    const fs::path source = ZX_SOURCE_DIR;
    // The process id too: soaks of the same seed may run side by side.
    const fs::path folder =
        fs::temp_directory_path() / ("zomperix-soak-" + std::to_string(seed) + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
    LayLevels(source);

    RandomDevice device(seed, events);
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    long runs = 0, fullLists = 0;
    std::vector<std::size_t> heap;
    heap.reserve(1 << 18);
    std::string failure;
    try {
        for (;;) {
            if (elapsed() > limit) break;
            zx::Game game(device);
            device.Watch(&game);
            std::ostringstream err;
            ++runs;
            const int code = zx::RunProgram(game, err);
            device.Watch(nullptr);
            // A list of 255 players refuses the next one with a run-time
            // error, as it should; the soak then starts on an empty list.
            if (code == zx::kRangeCheckError && zx::ReadPlayerList(zx::kPlayerListFile).size() == 255) {
                ++fullLists;
                for (const auto& entry : fs::directory_iterator(".")) {
                    if (entry.path().extension() == ".sav") fs::remove(entry.path());
                }
                std::ofstream("spin.dat").close();
                continue;
            }
            if (code != 0) {
                failure = "the program stopped with exit code " + std::to_string(code) + ": " + err.str();
                break;
            }
            heap.push_back(HeapInUse());
        }
    } catch (const SoakEnded&) {
        heap.push_back(HeapInUse());
    } catch (const SoakFailed& failed) {
        failure = failed.message;
    }
    std::printf(
        "soak: %ld events in %.1f s (seed %llu), %.1f virtual minutes; %ld program runs (%ld ended on a "
        "full player list), %ld levels started, %ld solved, %ld placements, %ld locked lines watched, %ld checks, "
        "%ld frames\n",
        device.events, elapsed(), static_cast<unsigned long long>(seed), static_cast<double>(device.NowUs()) / 60e6,
        runs, fullLists, device.levelsStarted, device.levelsSolved, device.placements, device.lockedLinesSeen,
        device.checks, device.presents_);
    // Nothing of a run or of a level may stay on the heap: the in-use
    // figure after the later runs, and at the start of the later levels,
    // is no larger than after the first ones, give or take the
    // allocator's own bookkeeping.
    auto grows = [&](const std::vector<std::size_t>& samples, const char* when) {
        // Under AddressSanitizer the allocator keeps no such figure; its
        // leak check at exit stands in.
        if (samples.size() < 4 || *std::max_element(samples.begin(), samples.end()) == 0) return false;
        const std::size_t early = *std::max_element(samples.begin(), samples.begin() + samples.size() / 2);
        const std::size_t late = *std::max_element(samples.begin() + samples.size() / 2, samples.end());
        std::printf("soak: heap in use %s: first half at most %zu bytes, second half at most %zu bytes\n", when, early,
                    late);
        return late > early + 64 * 1024;
    };
    if (failure.empty() && grows(heap, "after a program run")) failure = "the heap grows from run to run";
    if (failure.empty() && grows(device.heapAtLevelStart, "at a level start")) {
        failure = "the heap grows from level to level";
    }
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(folder, ignored);
    if (!failure.empty()) {
        std::fprintf(stderr, "soak: FAILED: %s\n", failure.c_str());
        return 1;
    }
    if (device.events < events) {
        std::fprintf(stderr, "soak: only %ld of %ld events within %.0f s\n", device.events, events, limit);
        return 1;
    }
    std::printf("soak: every check held\n");
    return 0;
}
