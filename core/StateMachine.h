#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/State.h"

// The application state machine: registered states by name, the current one, the one before it,
// and a global state that runs beside the current one.
class StateMachine {
public:
    StateMachine() = default;

    // Forgets the current, previous and global states and every registration.
    void Initialize();
    void Uninitialize() {}

    // Registers a TState under its StateName (once) and returns the registered state.
    template <typename TState>
    State* AddState() {
        const std::string key = TState::StateName();
        if (State* registered = FindState(key)) return registered;
        auto state = std::make_unique<TState>();
        state->Create();
        State* raw = state.get();
        _states[key] = std::move(state);
        return raw;
    }
    // Registers a state under a name unless the name is taken.
    void AddState(const std::string& statename, std::unique_ptr<State> state);
    // Calls Destory on the TState registered under its StateName and unregisters it.
    template <typename TState>
    void RemoveState() {
        RemoveState(TState::StateName());
    }

    // The state registered under the name, or null.
    State* FindState(const std::string& stateName) const;
    // Exits the current state and enters the named one; false (logged) for an unknown name.
    bool ChangeState(const std::string& newStateName);
    bool ChangeState(State* newState);
    bool SetCurrentState(const std::string& stateName) { return ChangeState(stateName); }
    // Changes back to the state that was current before the last change.
    bool RevertToPreviousState();
    // Makes the named state the global one and enters it; an unknown name changes nothing.
    void SetGlobalStateState(const std::string& stateName);
    void GlobalStateEnter();

    // The per-frame step: the global state, then the current one.
    void Tick();

    State* CurrentState() const { return _currentState; }
    State* PreviousState() const { return _previousState; }
    State* GlobalState() const { return _globalState; }

private:
    void RemoveState(const std::string& key);

    State* _currentState = nullptr;
    State* _previousState = nullptr;
    State* _globalState = nullptr;
    std::map<std::string, std::unique_ptr<State>> _states;
};
