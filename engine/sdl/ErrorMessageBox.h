#pragma once
#include <string>

namespace engine {

// A message box on the desktop, for a player who started the game from its menu and has no terminal to read
// why it stopped.
class ErrorMessageBox {
public:
    // Usable before any window exists; returns when the box is closed, or at once without a display.
    static void Show(const std::string& title, const std::string& text);
};

}  // namespace engine
