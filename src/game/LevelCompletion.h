// What follows a solved level: the done mark in the save file, the
// congratulation, and the way to the next level; after the last open
// level of the block, the closing dialogue of the three Zomper figures.
#pragma once

namespace zx {

struct Game;

// Marks LevelNumber done and writes the save file, unless that has been
// done already since the level was solved. The placement turn calls it
// as soon as the level is solved, so that a stop in the pause after the
// solving placement keeps the level.
void RecordSolvedLevel(Game& game);

// Records the level (RecordSolvedLevel) before anything is shown, then
// leads to the next level and loads it. Returns with CenterColumn and
// CenterRow at 0.
void CompleteLevel(Game& game);

// "HERZLICHEN GLÜCKWUNSCH !!!" and the choice between the level
// selection and the main menu (entered with the player still chosen).
void NextStepDialogue(Game& game);

// The three figures' closing dialogue, then the main menu.
void BlockFinale(Game& game);

// The "Möchten Sie ..." choice, shared with the give-up stone: drawn on
// the screen as it is, answered by a left click strictly inside a box.
enum class NextStep { SelectLevel, MainMenu };
NextStep AskNextStep(Game& game);

// Takes the player to the next level by the step chosen: the level
// selection until an open level is picked, or the main menu entered
// with PlayerChosen as given; then loads the level and sets
// CenterColumn and CenterRow to 0.
void GoToNextLevel(Game& game, NextStep step, bool playerChosen);

}  // namespace zx
