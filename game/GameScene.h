#pragma once

namespace engine {
class GameObject;
}

// The scene the game runs in: the root "Main" with the game's managers, and "/UIRoot" with the
// background and the three screen layers "BottomCanvas", "MiddleCanvas" and "TopCanvas".
class GameScene {
public:
    // How the scene is dressed.
    struct Options {
        // Adds the frame-rate and memory panels.
        bool debugOverlay = false;
    };

    // Registers every component type that templates may name.
    static void RegisterComponents();
    // Builds the scene into the current (empty) scene and returns "Main"; Main starts the game on the first frame.
    static engine::GameObject* Build(const Options& options);
};
