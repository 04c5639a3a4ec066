#pragma once
#include <string>

// A new game started from a screen: play again, a replay with a head start, a restart.
class NewGame {
public:
    // Resets the board with the given head start, closes the screen it was started from, then tells the
    // screens that the game begins.
    static void Start(const std::string& fromScreen, int startScore = 0, int startTrees = 0);
};
