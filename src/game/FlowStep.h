// The steps of the game's flow. Each step is one function that does its
// part and returns the step that follows; the program entry's top loop
// takes them one after the other, so that no step runs inside another.
#pragma once

namespace zx {

struct FlowStep {
    enum Kind {
        MainMenu,         // one pass of the menu and its action
        MenuLevelChoice,  // after a menu action with a player chosen
        LevelChoice,      // after a level: the choice until an open level is picked
        StartLevel,       // the chosen level loaded
        Placement,        // one panel pass and one centre loop
        Completion,       // a solved level recorded and congratulated
        Finale,           // the whole block solved
    };
    Kind kind = MainMenu;
    // A level given up: the next one's game screen is drawn once more
    // after it is loaded, as the give-up stone always did.
    bool givenUp = false;
};

}  // namespace zx
