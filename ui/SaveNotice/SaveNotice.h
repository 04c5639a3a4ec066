#pragma once
#include "core/Event.h"
#include "engine/Component.h"

// Tells the player with a toast when progress is not being kept: a store that opened read-only, a damaged
// store that was set aside for a fresh one, or a save that could not be written. A failing save is told
// once until a save gets through again, so a full disk does not raise a toast at every save.
class SaveNotice : public engine::Component {
public:
    void Start() override;

private:
    void OnSaveFailed();

    Subscription mSaveFailed;
    // The store's commit count when a failed save was last told; -1 before any.
    int mToldAtCommit = -1;
};
