// A level in progress kept across a restart of the program: at every turn
// of the panel pass and the centre loop the level's state goes to the
// device, and a program started with it resumes that turn, the picture as
// it was. A level that ends (solved, given up, the program quit) is
// forgotten.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "game/ProgramEntry.h"
#include "rules/LevelSnapshot.h"

namespace zx {

struct Game;

LevelSnapshot SnapshotOf(const Game& game);

// Hands the level's state to the device to keep, or forgets it.
void KeepLevelState(Game& game);
void ForgetLevelState(Game& game);

// Puts the snapshot's player, level and state into the game and draws the
// game screen as the snapshot's turn showed it. False, with `problem`
// (English), when the game folder's players do not hold that player and
// level open; the game is then left as it was.
bool RestoreLevel(Game& game, const LevelSnapshot& snapshot, std::string& problem);

// Runs the program from the snapshot's turn: the services start as at
// the opening, then the level goes on. A snapshot the players' files do
// not fit is forgotten, `refused` is told why, and the program runs from
// its opening.
int ResumeProgram(Game& game, const LevelSnapshot& snapshot, std::ostream& err,
                  const std::function<void(const std::string&)>& refused, const ShowRunTimeError& show = {});

}  // namespace zx
