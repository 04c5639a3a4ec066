#pragma once
#include <cstdint>
#include <string>

// What the page shows, as JSON for the browser tests: whether the tutorial runs and where its hand
// points (in CSS pixels of the canvas), the board's cells, the texts drawn, the score, the frames drawn and the store's state.
std::string PageProbe(std::uint64_t drawnFrames);

// Whether the board's cells are in the scene and shown: the frame that draws them is the first the
// player can play on.
bool BoardShown();
