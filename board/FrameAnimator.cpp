/*
 * Turns clock time into picture changes: Update works out how long the current picture stays, Step
 * moves on or ends the book, and Show puts the picture on the image or, without one, on the sprite
 * renderer. Being enabled is the running state, so Play and Pause only switch the component, while
 * Stop and the end of the last pass also go back through Reset.
 */
#include "board/FrameAnimator.h"

#include <cmath>

#include "board/SpriteRenderer.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"

void FrameAnimator::OnEnable() {
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<SpriteRenderer>();
    // A sprite renderer is drawn as an image too; the image meant here is a screen's own picture.
    if (!image)
        for (const auto& component : gameObject()->components())
            if (auto* picture = dynamic_cast<engine::Image*>(component.get()); picture && picture != spriteRenderer) {
                image = picture;
                break;
            }
}

// Interpolates linearly between keys, which must be sorted by position; outside them the nearest
// end key holds. With keys (0, 1) and (1, 2), position 0.5 gives 1.5.
float FrameAnimator::Curve(float position) const {
    if (curve.empty()) return 1;
    if (position <= curve.front().first) return curve.front().second;
    for (std::size_t i = 1; i < curve.size(); ++i)
        if (position <= curve[i].first) {
            const auto& [t0, v0] = curve[i - 1];
            const auto& [t1, v1] = curve[i];
            return t1 > t0 ? v0 + (v1 - v0) * (position - t0) / (t1 - t0) : v1;
        }
    return curve.back().second;
}

double FrameAnimator::Clock() const {
    return ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time();
}

void FrameAnimator::Update() {
    if (frames.empty()) {
        SetEnabled(false);
        return;
    }
    const float a = Curve(static_cast<float>(currentFrameIndex) / static_cast<float>(frames.size()));
    const float rate = a * framerate;
    if (rate == 0) return;
    // At 20 frames per second and factor 0.5 a picture stays 0.1 seconds. One update takes at most
    // one step, and Step restarts the timer from now, so a late update delays the book instead of
    // skipping pictures.
    if (Clock() - timer > std::abs(1.0f / rate)) Step();
    // An idle frame loop wakes for the next picture.
    const double due = timer + std::abs(1.0f / rate);
    if (ignoreTimeScale) engine::Time::WakeAtRealTime(due);
    else engine::Time::WakeAt(due);
}

void FrameAnimator::Step() {
    const int count = static_cast<int>(frames.size());
    const int next = currentFrameIndex + (currentFramerate >= 0 ? 1 : -1);
    if (next < 0 || next >= count) {
        // Raised at the end of each pass, before the pass is counted. With loop 2 the first end
        // leaves 1 and wraps round, the second leaves 0 and stops; -1 is never counted down.
        FinishEvent.Invoke();
        if (loop > 0) --loop;
        if (loop == 0) {
            currentFrameIndex = std::clamp(currentFrameIndex, 0, count - 1);
            SetEnabled(false);
            Reset();
            return;
        }
    }
    currentFrameIndex = ((next % count) + count) % count;
    Show(currentFrameIndex);
    timer = Clock();
}

void FrameAnimator::Show(int index) {
    if (index < 0 || index >= static_cast<int>(frames.size())) return;
    if (image) image->sprite = frames[index];
    else if (spriteRenderer) spriteRenderer->sprite = frames[index];
}

void FrameAnimator::Play(float rate, int passes) {
    // A rate below 1 or zero passes keeps the setting already there.
    if (rate >= 1) framerate = rate;
    if (passes != 0) loop = passes;
    SetEnabled(true);
}

void FrameAnimator::Pause() { SetEnabled(false); }

void FrameAnimator::Stop() {
    SetEnabled(false);
    Reset();
}

void FrameAnimator::Reset() {
    currentFrameIndex = framerate < 0 && !frames.empty() ? static_cast<int>(frames.size()) - 1 : 0;
    Show(currentFrameIndex);
}

void FrameAnimator::UpdateSprite(std::vector<std::shared_ptr<engine::Sprite>> spr) {
    frames = std::move(spr);
    Reset();
}

void FrameAnimator::Deserialize(const nlohmann::json& data) {
    framerate = data.value("framerate", framerate);
    ignoreTimeScale = data.value("ignoreTimeScale", ignoreTimeScale);
    loop = data.value("loop", loop);
    for (const auto& path : data.value("frames", nlohmann::json::array()))
        if (path.is_string())
            if (auto sprite = engine::Resources::LoadNamed<engine::Sprite>(path.get<std::string>())) frames.push_back(sprite);
}
