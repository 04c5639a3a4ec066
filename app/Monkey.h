#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>

// What a monkey run is asked to do.
struct MonkeyOptions {
    // Random events to send.
    std::uint64_t events = 0;
    // Seeds the monkey's own choices and, through them, the game's random source at every launch.
    std::uint64_t seed = 0;
    // Prints every event as it is sent, to follow what led to a violation.
    bool trace = false;
    // Asked before every event; true ends the run early through the normal quit, which saves (a signal).
    std::function<bool()> interrupted;
};

// Plays the monkey, headless, on the store already open in the data folder: random presses, drags, releases,
// taps (anywhere, on the board and on every visible button), double taps, Escape, focus loss and gain, pause
// and resume, window resizes, waits, and now and then a quit and a fresh start of the scene on the same store.
// After every event that leaves the game settled it checks the invariants (link partners, sequences over,
// input back, view against model, score, log, saved board) and prints one "violation:" line per fault with
// the seed and the event number, then a summary; the same seed prints the same lines. Returns 0 when no
// violation was found, 1 otherwise.
int RunMonkey(const MonkeyOptions& options, std::FILE* out = stdout);
