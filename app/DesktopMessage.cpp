#include "app/DesktopMessage.h"

#ifdef ORVANE_HAVE_SDL
#include <SDL.h>
#endif

void ShowDesktopMessage(const std::string& title, const std::string& text) {
#ifdef ORVANE_HAVE_SDL
    // Usable before SDL_Init; without a display it fails, and the terminal line is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
#else
    (void)title;
    (void)text;
#endif
}
