#pragma once
#include <string>

#include "core/MonoSingleton.h"
#include "core/StateMachine.h"

// The application root: starts every manager in order before the first frame, walks the state
// machine into the game, and each frame advances the scheduler and the states.
class Main : public MonoSingleton<Main> {
public:
    // Video-recording mode: no background music, and a hand follows the finger while dragging.
    bool ISVIDEO = false;

    ::StateMachine& stateMachine() { return mStateMachine; }

    // The start-up sequence: tables, sound, messages, board view, screens, ads, privacy policy, states.
    void Initialize();
    // Registers the four states, in order.
    void InitGameState();
    // Removes the four states, in the same order.
    void UnInitGmaeState();
    bool ChangeState(const std::string& newStateName) { return mStateMachine.ChangeState(newStateName); }
    void QuitGame() {}
    void Uninitialize() {}

    // Keeps "Main" and "/UIRoot" across scene loads. Main does not take the singleton's place here:
    // Instance() finds it by its scene search.
    void Awake() override;
    void Start() override { Initialize(); }
    void Update() override;
    // The root keeps its place as the instance when the application quits.
    void OnApplicationQuit() override {}
    void Deserialize(const nlohmann::json& data) override;

private:
    ::StateMachine mStateMachine;
};
