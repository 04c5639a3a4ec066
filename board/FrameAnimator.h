#pragma once
#include <memory>
#include <vector>

#include "core/Event.h"
#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {
class Image;
}

// A flip-book: shows a list of pictures one after another on the object's image.
class FrameAnimator : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    float framerate = 20;
    bool ignoreTimeScale = true;
    int loop = -1;  // -1 for ever; 0 and 1 once; n passes
    // Speed factor by position in the book, as (position, factor) keys; constant 1 by default.
    std::vector<std::pair<float, float>> curve{{0.0f, 1.0f}, {1.0f, 1.0f}};
    Event<> FinishEvent;
    engine::Image* image = nullptr;
    int currentFrameIndex = 0;

    void Play(float rate, int passes);
    void Pause();
    void Stop();
    void Reset();
    void UpdateSprite(std::vector<std::shared_ptr<engine::Sprite>> spr);

    void OnEnable() override;
    void Update() override;
    void Deserialize(const nlohmann::json& data) override;

private:
    float Curve(float position) const;
    double Clock() const;
    void Show(int index);
    void Step();

    double timer = 0;
    float currentFramerate = 20;
};
