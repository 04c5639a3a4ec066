#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Text;
}  // namespace engine

// The gained score that floats up from a cell and fades, then goes back to the object pool.
class ScoreItem : public engine::Component {
public:
    // The score text, found by its path below the item ("textScore" in the template).
    engine::Handle<engine::Text> textScore;
    // Local Y the text rises to.
    float MoveUp = 100;
    // Seconds of the rise.
    float timeMoveUp = 0.5f;
    // Seconds of the fade at the end of the rise.
    float timeFade = 0.2f;

    // Shows "+score" and plays the rise and the fade.
    void SetValue(int score);

    void Awake() override;
    void Deserialize(const nlohmann::json& data) override;

private:
    std::string mTextPath;
};
