// The grid redrawn in place around a placement: only the texts that
// change are drawn again (old ones in black, new ones in colour), from
// the state the rules have just prepared, committed or withdrawn.
#pragma once

namespace zx {

struct PuzzleState;
class Surface;

// After PreparePreview: the differences of the preview and its values
// (changed cells light blue, locked ones green), and the legend's right
// line "NICHT setzen".
void DrawPreview(Surface& gfx, const PuzzleState& puzzle);

// After CommitPlacement: the legend back to choosing a center, the new
// Board's values in their committed colours.
void CommitPreview(Surface& gfx, const PuzzleState& puzzle);

// After WithdrawPreview: the legend, the differences and the values of
// the committed Board again.
void CancelPreview(Surface& gfx, const PuzzleState& puzzle);

}  // namespace zx
