// The floor the game is measured against: an empty SDL2 window, made with the game's window and renderer
// flags, that clears and presents once at start, then again for each batch of events (at most 60 times a
// second), and otherwise sleeps until an event comes. orvane-floor [--window WxH]
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL.h>

namespace {

// The measuring tool's pipe (tools/perf-compare.sh): one line with the monotonic clock after each present.
int MarkPipe() {
    const char* fd = std::getenv("ORVANE_PRESENT_FD");
    return fd ? std::atoi(fd) : -1;
}

void MarkPresent(int pipe) {
    if (pipe < 0) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
    if (write(pipe, line, static_cast<std::size_t>(length)) < 0) return;
}

bool ParseWindow(int argc, char** argv, int& width, int& height) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") != 0 || i + 1 >= argc) return false;
        if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960;
    if (!ParseWindow(argc, argv, width, height)) {
        std::fprintf(stderr, "usage: %s [--window WxH]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "orvane-floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        std::fprintf(stderr, "orvane-floor: %s\n", SDL_GetError());
        return 1;
    }
    const int pipe = MarkPipe();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    bool running = true;
    while (running) {
        SDL_SetRenderDrawColor(renderer, 12, 12, 12, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        MarkPresent(pipe);
        const Uint64 presented = SDL_GetPerformanceCounter();
        SDL_Event event;
        if (!SDL_WaitEvent(&event)) break;
        do running = running && event.type != SDL_QUIT;
        while (SDL_PollEvent(&event));
        // No faster than 60 frames a second, like the game's own pacing without vsync.
        const double elapsed = double(SDL_GetPerformanceCounter() - presented) / double(frequency);
        if (elapsed < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - elapsed) * 1000));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
