#pragma once
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Tween;
}  // namespace engine

// Tints the game's background by score: one colour of the cycle per ChangeBGScore points,
// cross-faded over ChangeBGTime seconds.
class ChangeBGColor : public MonoSingleton<ChangeBGColor> {
public:
    engine::Image* Bg = nullptr;
    int ChangeBGScore = 3000;
    float ChangeBGTime = 2;
    std::vector<engine::Color> colors;
    int mBeginIndex = 0;
    int mCurrentIndex = 0;

    // Shows the colour of the score at once (new or resumed game).
    void ResumeBGColor(int score);
    // Fades to the colour of the score when it moved on to another step.
    void ChangeColor(int score);
    // The colour index the score belongs to.
    int IndexForScore(int score) const;

    void Awake() override;
    void Start() override;
    void Deserialize(const nlohmann::json& data) override;

private:
    void StopFade();
    std::weak_ptr<engine::Tween> tweener;
};
