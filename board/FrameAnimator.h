#pragma once
#include <memory>
#include <vector>

#include "core/Event.h"
#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {
class Image;
}
class SpriteRenderer;

// A flip-book: shows a list of pictures one after another on the object's image, or on its sprite renderer
// when it has no image.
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
    SpriteRenderer* spriteRenderer = nullptr;
    int currentFrameIndex = 0;

    // The flip-book's pictures.
    const std::vector<std::shared_ptr<engine::Sprite>>& Frames() const { return frames; }
    void SetFrames(std::vector<std::shared_ptr<engine::Sprite>> value) { frames = std::move(value); }
    // Frames per second.
    float Framerate() const { return framerate; }
    void SetFramerate(float value) { framerate = value; }
    // Whether the book runs on the unscaled clock.
    bool IgnoreTimeScale() const { return ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { ignoreTimeScale = value; }
    // Passes to play: -1 for ever, 0 and 1 once, n passes.
    int Loop() const { return loop; }
    void SetLoop(int value) { loop = value; }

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
