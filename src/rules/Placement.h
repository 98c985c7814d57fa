// One placement of a stone, as the game, the level tool's replay, the
// solver and the generator all make it: the checks before a stone goes
// down, its preview, and the commit or the withdrawal of that preview.
// Every step takes the move it places; the game passes the one its panel
// and grid clicks chose. Pure: no drawing, no waiting.
#pragma once

#include <cstdint>

#include "rules/Move.h"
#include "rules/Preview.h"

namespace zx {

struct PuzzleState;

// Why a placement cannot be made now.
enum class Refusal : std::uint8_t {
    None,
    NoSuchKind,
    NoStock,
    BaseValueOutside,  // outside 1..MaxValue
    CenterOutside,     // outside the grid
    CenterLocked,      // in a locked row or column
    LockLineOff,       // a lock stone's line does not have the difference 0
};

// The move's center must lie in the grid, outside every locked row and
// column.
Refusal CenterRefusal(const PuzzleState& puzzle, const Move& move);
// A lock stone (LockX locks the center's row, LockY its column) goes
// only on a line whose committed sum is its target.
Refusal LockRefusal(const PuzzleState& puzzle, const Move& move);
// Everything the game makes sure of before a stone goes down, in the
// order it does: the kind, its stock, the base value, the center, the
// lock's line. Expects the sums of the committed Board.
Refusal PlacementRefusal(const PuzzleState& puzzle, const Move& move);

// RowSum and ColumnSum from Board, and the differences from them.
void UpdateDifferences(PuzzleState& puzzle);

// The preview of the move: PreviewBoard is Board changed by the stone (a
// lock stone changes nothing), ChangedMarks the cells it wrote, the
// preview sums those of PreviewBoard; the puzzle's differences become
// the preview's, as a preview on screen shows them.
Preview PreparePreview(PuzzleState& puzzle, const Move& move);

// The stone goes down: its stock drops by one, and the preview becomes
// the Board (or the lock stone's line is locked). Sums and differences
// are those of the new Board.
void CommitPlacement(PuzzleState& puzzle, const Move& move, const Preview& preview);

// The preview is dropped: sums and differences are the Board's again.
void WithdrawPreview(PuzzleState& puzzle);

// A whole accepted move without a preview on screen: previewed and
// committed. The puzzle's chosen move is left as it was.
void PlayMove(PuzzleState& puzzle, const Move& move);

}  // namespace zx
