// A level as its player reasons about it: the differences of the rows and
// columns, the stock and MaxValue. Every placement of a set stone is
// worked out once per level through the rules' own preview, on the
// level's start, cut at -9..9 as the game cuts it; a choice of the locks
// then only masks the locked lines. Placements that change the cells
// alike are one: a level's solutions are told apart by the grid they
// leave, not by the stones that made it.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "rules/PuzzleState.h"

namespace zx::reasoning {

// Rows first (index r - 1), then columns (index kMaxRows + c - 1).
constexpr int kLineCount = kMaxRows + kMaxColumns;
using Effect = std::array<std::int16_t, kLineCount>;
using CellDelta = std::array<std::array<std::int8_t, kMaxRows + 1>, kMaxColumns + 1>;

constexpr int RowLine(int row) { return row - 1; }
constexpr int ColumnLine(int column) { return kMaxRows + column - 1; }

// A lock stone on a row (LockX) or a column (LockY).
struct LockChoice {
    int kind = LockX;
    int line = 1;  // the row or column number
    bool operator==(const LockChoice&) const = default;
};

// Two independent sums of a cell change's weighted cells: cells that
// change alike have equal hashes, and different ones (but for a chance of
// one in 2^128) different hashes.
using CellsHash = std::array<std::uint64_t, 2>;

// One placement at one moment: how many locks lie before it, and whether
// the reasoning takes it as uncut (a player who does not reckon with the
// limit).
struct Variant {
    int placement = -1;  // into LevelMoves::byKind of the kind; -1: not placed
    int phase = 0;
    bool raw = false;
};

// How the model takes a placement that the limit cuts on the level's start.
enum class CutPlacements {
    Exact,    // with the change the game leaves
    Avoided,  // not at all: a player who keeps clear of the limit while that works
    Unknown,  // with its cut and its uncut change: a player who does not reckon with the limit
};

// Every placement of the level's set stones and what it does to each
// cell and line, on the level's start.
struct LevelMoves {
    struct Placement {
        Move move;
        CellDelta cut{};  // as the game leaves the cells: cut at -9..9
        CellDelta raw{};  // as if nothing were cut
        Effect cutEffect{};
        Effect rawEffect{};
        CellsHash cutHash{};
        CellsHash rawHash{};
        bool IsCut() const { return cut != raw; }
    };
    explicit LevelMoves(const PuzzleState& level);

    PuzzleState start;  // the level as it begins, its sums up to date
    Effect need{};      // target - sum, per line
    std::array<std::vector<Placement>, kStoneKinds + 1> byKind;

    // A placement before any lock, with its effect, as a model sorts them:
    // by the effect's key, the effect, then the placement.
    struct Entry {
        Effect effect;
        std::uint64_t key = 0;  // of the effect, to sort by
        CellsHash cells{};
        Variant variant;
    };
    // The first phase, before any lock, is the same for every choice of
    // the locks: worked out once per way of taking cut placements, on
    // the first call (from any thread), the kind's entries sorted.
    const std::vector<Entry>& FirstPhase(int kind, CutPlacements cut) const;

private:
    mutable std::array<std::once_flag, 3> firstPhaseOnce_;
    mutable std::array<std::array<std::vector<Entry>, kStoneKinds + 1>, 3> firstPhase_;
};

struct StoneOption {
    Effect effect{};
    Move move;      // kind 0: the stone is not placed at all
    int phase = 0;  // how many of the locks are placed before it
    Variant variant;
    // Other placements with the same effect on every line that leave other
    // cells: the same reasoning, another grid.
    std::vector<Variant> alike;
};

// The set stones of one kind share one list of options.
struct StoneKindOptions {
    int kind = 0;
    std::vector<StoneOption> options;
};

// A level for a fixed choice of the locks: their lines, in the order they
// go down. Every set stone's distinct effects, for every place it may
// take between the locks.
struct LineModel {
    const LevelMoves* moves = nullptr;
    int columns = 0;
    int rows = 0;
    Effect need{};
    std::vector<LockChoice> locks;
    std::vector<StoneKindOptions> kinds;
    std::vector<int> stoneKind;  // per set stone, an index into kinds
    bool valid = true;           // false when the locks cannot go down in this order
};

struct ModelSettings {
    bool unplaced = false;  // every stone may also stay in stock (solutions with fewer stones)
    CutPlacements cut = CutPlacements::Exact;
};

LineModel BuildLineModel(const LevelMoves& moves, const std::vector<LockChoice>& locks, ModelSettings settings);

// Whether the locks can go down in this order: each on a line not locked
// yet, with a free cell on it for its center.
bool LocksCanGoDown(const PuzzleState& level, const std::vector<LockChoice>& locks);

// The cells a variant changes, with the lines locked before it left as
// they are.
CellDelta CellsOf(const LineModel& model, int kind, const Variant& variant);

// The limit cuts the change the option stands for, on the level's start.
bool IsCut(const LineModel& model, const StoneOption& option);

// Every order of lines for the level's lock stones: ordered, each line at
// most once; with unplaced, also every choice that leaves locks in stock.
std::vector<std::vector<LockChoice>> LockChoices(const PuzzleState& level, bool unplaced);

}  // namespace zx::reasoning
