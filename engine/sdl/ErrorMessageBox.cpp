/*
 * Shows an SDL error box without a parent window, ignoring SDL's result.
 */
#include "engine/sdl/ErrorMessageBox.h"

#include <SDL.h>

namespace engine {

void ErrorMessageBox::Show(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine
