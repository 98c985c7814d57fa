// The grid redrawn in place around a placement: only the texts that
// change are drawn again (old ones in black, new ones in colour), from
// the state the rules have just prepared, committed or withdrawn.
#pragma once

namespace zx {

struct Preview;
struct PuzzleState;
class Surface;

// After PreparePreview: the differences of the preview and its values
// (changed cells light blue, locked ones green), and the legend's right
// line "NICHT setzen".
void DrawPreview(Surface& screen, const PuzzleState& puzzle, const Preview& preview);

// After CommitPlacement: the legend back to choosing a center, the new
// Board's values in their committed colours.
void CommitPreview(Surface& screen, const PuzzleState& puzzle);

// After WithdrawPreview: the legend, the differences and the values of
// the committed Board again.
void CancelPreview(Surface& screen, const PuzzleState& puzzle, const Preview& preview);

// A lock stone's line (the center's row for LockX, its column for LockY)
// as its preview shows it: in light blue, the legend's right line
// "NICHT setzen".
void DrawLockPreview(Surface& screen, const PuzzleState& puzzle, const Preview& preview);
// Refused: the line in each cell's committed colour, so that a crossing
// locked line stays green.
void CancelLockPreview(Surface& screen, const PuzzleState& puzzle, const Preview& preview);
// Placed: the line in green.
void CommitLockPreview(Surface& screen, const PuzzleState& puzzle, const Preview& preview);
// Decided either way: the legend's right line "Anderer Stein" again.
void EndLockPreview(Surface& screen);

}  // namespace zx
