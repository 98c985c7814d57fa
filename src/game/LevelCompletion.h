// What follows a solved level: the done mark in the save file, the
// congratulation, and the way to the next level; after the last open
// level of the block, the closing dialogue of the three Zomper figures.
#pragma once

#include "game/FlowStep.h"
#include "screens/CompletionScreens.h"

namespace zx {

struct Game;

// Marks LevelNumber done and writes the save file, unless that has been
// done already since the level was solved. The placement turn calls it
// as soon as the level is solved, so that a stop in the pause after the
// solving placement keeps the level.
void RecordSolvedLevel(Game& game);

// Records the level (RecordSolvedLevel) before anything is shown. Returns
// Finale after the block's last open level; otherwise congratulates and
// returns the step the player chose ("HERZLICHEN GLÜCKWUNSCH !!!" and
// "Möchten Sie ..."), the main menu entered with the player still chosen.
FlowStep CompleteLevel(Game& game);

// The three figures' closing dialogue; then the main menu, entered with
// the player still chosen.
FlowStep BlockFinale(Game& game);

// The way out of a level by the step chosen, shared with the give-up
// stone: the level choice until an open level is picked, or the main
// menu entered with PlayerChosen as given.
FlowStep LeaveLevel(Game& game, NextStep step, bool playerChosen, bool givenUp);

}  // namespace zx
