#pragma once
#include <string>

// A message box on the desktop, for a player who started the game from its menu and has no terminal to read
// why it stopped. Returns when the player closes it; does nothing in a build without a window.
void ShowDesktopMessage(const std::string& title, const std::string& text);
