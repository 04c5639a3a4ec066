/*
 * Owns the registered states by name and moves control between them. The current, previous and
 * global slots are plain pointers into _states, so whatever destroys a state must clear its slots
 * too.
 */
#include "core/StateMachine.h"

#include "engine/Log.h"

void StateMachine::Initialize() {
    _currentState = _previousState = _globalState = nullptr;
    _states.clear();
}

void StateMachine::AddState(const std::string& statename, std::unique_ptr<State> state) {
    // If the name is taken, the state passed in is destroyed on return and its Create never runs.
    if (!state || _states.count(statename)) return;
    State* raw = state.get();
    _states[statename] = std::move(state);
    // Runs after registration, so Create can already find the state by name.
    raw->Create();
}

void StateMachine::RemoveState(const std::string& key) {
    auto it = _states.find(key);
    if (it == _states.end()) return;
    it->second->Destory();
    // A removed state must not stay reachable through the three slots.
    State* removed = it->second.get();
    if (_currentState == removed) _currentState = nullptr;
    if (_previousState == removed) _previousState = nullptr;
    if (_globalState == removed) _globalState = nullptr;
    _states.erase(it);
}

State* StateMachine::FindState(const std::string& stateName) const {
    auto it = _states.find(stateName);
    return it == _states.end() ? nullptr : it->second.get();
}

bool StateMachine::ChangeState(const std::string& newStateName) { return ChangeState(FindState(newStateName)); }

bool StateMachine::ChangeState(State* newState) {
    if (!newState) {
        engine::Debug::LogError("状态不存在");
        return false;
    }
    if (_currentState) {
        _currentState->Exit();
        // Set after Exit, so during Exit the slots still show the situation before the change.
        _previousState = _currentState;
    }
    _currentState = newState;
    _currentState->Enter();
    return true;
}

// ChangeState refills the previous slot, so two reverts in a row swap: from B back to A, then to B
// again.
bool StateMachine::RevertToPreviousState() { return ChangeState(_previousState); }

void StateMachine::SetGlobalStateState(const std::string& stateName) {
    State* state = FindState(stateName);
    if (!state) return;
    _globalState = state;
    _globalState->Enter();
}

void StateMachine::GlobalStateEnter() {
    if (_globalState) _globalState->Enter();
}

void StateMachine::Tick() {
    if (_globalState) _globalState->Tick();
    // Read after the global state's Tick, so a state it has just switched to gets its first Tick
    // in this frame.
    if (_currentState) _currentState->Tick();
}
