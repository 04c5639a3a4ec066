#pragma once

// A state of the application state machine. Every step does nothing unless a state overrides it.
class State {
public:
    virtual ~State() = default;
    // Called once when the state is registered.
    virtual void Create() {}
    // Called when the state is removed.
    virtual void Destory() {}
    // Called when the state becomes current (or global).
    virtual void Enter() {}
    // The per-frame step while the state is current (or global).
    virtual void Tick() {}
    // Called when another state (or the same one again) takes its place.
    virtual void Exit() {}
};
