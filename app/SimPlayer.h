#pragma once
#include "app/AutoPlayer.h"
#include "app/SimGame.h"

// What the rules-only games are played with: the tuning numbers of the board scene and the tutorial's script,
// read from the resource folder (the tables must be loaded already).
struct SimSetup {
    SimGame::Tuning tuning;
    std::vector<SimGame::TutorialStep> tutorial;

    // Reads both from the resource folder; logs what it cannot read and keeps the defaults for it.
    static SimSetup Load();
};

// Plays whole games on the rules alone with the bot of the given strength, from a new profile whose tutorial
// is played first, as the screens play them: the same moves, boards, merges, bombs, props, revives, scores and
// trees for the same seed. Prints the same lines and writes the same report records; the seconds of board
// sequences (and the play time made of them) are added up from the sequences' durations instead of measured.
// Returns 0 when no fault was found, 1 otherwise.
int RunSimAutoplay(const SimSetup& setup, const AutoplayOptions& options);
