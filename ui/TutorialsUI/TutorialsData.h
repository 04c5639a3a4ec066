#pragma once
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/TutorialsUI/TutorialsStepData.h"

namespace engine {
class Text;
}

// The tutorial as the screen template writes it: the pointing hands, the script of steps and the tip text.
class TutorialsData : public engine::Component {
public:
    // The pointing hands, by a step's TipIndex; at most one shows.
    std::vector<engine::Handle<engine::GameObject>> hands;
    // The script, in order.
    std::vector<TutorialsStepData> allStep;
    // Index of the next step to start.
    int curIdx = 0;
    engine::Handle<engine::Text> textTipWord;
    // Raised when the tutorial screen closes after its last step (the HUD shows its props again); one for each game.
    static Event<>& eventUpdateTutorials();

    // Reads the script and the paths of the hands and the tip text (relative to this object).
    void Deserialize(const nlohmann::json& data) override;
    void Awake() override;

private:
    std::vector<std::string> mHandPaths;
    std::string mTipPath;
};
