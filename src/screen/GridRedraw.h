// The grid and its differences changed in place while a placement is
// decided: only texts are drawn, and a text goes by being drawn again,
// same characters and place, in black.
//
// What is on screen can always be rebuilt from the state: with the
// committed state shown, the differences are those of RowSum and
// ColumnSum and the values those of Board; with a preview shown, those of
// the preview sums and of PreviewBoard.
#pragma once

namespace zx {

struct Game;

// Shows PreviewBoard (touched cells light blue, locked ones green) and
// its differences; the legend's right line becomes "NICHT setzen".
void DrawPreview(Game& game);

// The preview becomes the committed state: Board := PreviewBoard, the
// sums recomputed, the values in their committed colours.
void CommitPreview(Game& game);

// The committed state shown again in place of the preview; Board stays.
void CancelPreview(Game& game);

}  // namespace zx
