#pragma once
#include "core/Event.h"
#include "engine/Component.h"

namespace engine {
class Text;
}

// The score line above the board: the running score and the best score, kept current by the
// profile's score event.
class ScorePanel : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int score);

    engine::Text* Txt_Score = nullptr;
    engine::Text* Txt_Best = nullptr;
    Subscription mSubscription;
};
