/*
 * Builds animation clips from JSON and evaluates their curves over time. FromJson sorts keys and
 * events by time, and the sampling code relies on that order. An animator samples each curve for
 * the current look, then uses StillUntil, which combines HeldUntil over the curves, to learn how
 * long it can go without a new frame.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <limits>
#include <map>

namespace engine {

float AnimationClip::Curve::Sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Active switches without blending: between keys it keeps the earlier value. Other
        // properties blend, so keys (1, 10) and (3, 20) at time 1.5 give a share of 0.25 and the
        // value 12.5.
        if (property == Property::Active || b.time <= a.time) return a.value;
        return Lerp(a.value, b.value, (time - a.time) / (b.time - a.time));
    }
    return keys.back().value;
}

// Walks the keys after the given time while the value stays the same. For keys (0, 1), (1, 1), (2,
// 5) from time 0, a linear curve holds until 1, where it starts to climb, and an Active curve
// until 2.
float AnimationClip::Curve::HeldUntil(float time) const {
    const float value = Sample(time);
    std::size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    float until = time;
    for (; next < keys.size(); ++next) {
        // Up to keys[next]: flat before the first key; a step curve shows the earlier key's value, a linear
        // one moves unless both ends have it.
        const bool held = next == 0 || (keys[next - 1].value == value &&
                                        (property == Property::Active || keys[next].value == value));
        if (!held) return until;
        until = keys[next].time;
    }
    // Past its last key a curve shows that key's value, which a step curve takes only there.
    return keys.empty() || keys.back().value == value ? std::numeric_limits<float>::infinity() : until;
}

float AnimationClip::StillUntil(float time) const {
    float until = length;
    for (const Curve& curve : curves) until = std::min(until, curve.HeldUntil(time));
    // A time past the clip's length gives that time back, so the result never lies before the
    // moment asked about.
    return std::max(until, time);
}

// On failure returns null with the reason in error; on success error is left untouched.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& data, std::string& error) {
    static const std::map<std::string, Property> properties = {
        {"position.x", Property::PositionX}, {"position.y", Property::PositionY}, {"scale.x", Property::ScaleX},
        {"scale.y", Property::ScaleY},       {"rotation", Property::Rotation},    {"alpha", Property::Alpha},
        {"active", Property::Active}};
    if (!data.is_object()) {
        error = "a clip must be an object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = data.value("loop", false);
    // A negative rate becomes 0, which stands for every frame.
    clip->frameRate = std::max(0.0f, data.value("frameRate", 0.0f));
    float lastKey = 0;
    for (const auto& curveData : data.value("curves", nlohmann::json::array())) {
        Curve curve;
        curve.path = curveData.value("path", std::string());
        const std::string name = curveData.value("property", std::string());
        // "scale" is shorthand for both axes.
        std::vector<Property> targets;
        if (name == "scale") targets = {Property::ScaleX, Property::ScaleY};
        else if (name == "position") targets = {Property::PositionX, Property::PositionY};
        else if (auto it = properties.find(name); it != properties.end()) targets = {it->second};
        else {
            error = "unknown property \"" + name + "\"";
            return nullptr;
        }
        // "position" and "scale" curves carry [time, x, y]; single properties carry [time, value].
        for (std::size_t axis = 0; axis < targets.size(); ++axis) {
            Curve axisCurve = curve;
            axisCurve.property = targets[axis];
            for (const auto& key : curveData.value("keys", nlohmann::json::array())) {
                // A key without a second value uses its first for both axes: under "scale", [0.5,
                // 2] sets x and y to 2, while [0.5, 2, 3] sets y to 3.
                const std::size_t at = key.is_array() && key.size() > 1 + axis ? 1 + axis : 1;
                if (!key.is_array() || key.size() < 2 || !key[0].is_number() || !key[at].is_number()) {
                    error = "a key is [time, value] or [time, x, y]";
                    return nullptr;
                }
                axisCurve.keys.push_back({key[0].get<float>(), key[at].get<float>()});
                lastKey = std::max(lastKey, key[0].get<float>());
            }
            std::sort(axisCurve.keys.begin(), axisCurve.keys.end(),
                      [](const Key& a, const Key& b) { return a.time < b.time; });
            clip->curves.push_back(std::move(axisCurve));
        }
    }
    for (const auto& eventData : data.value("events", nlohmann::json::array())) {
        clip->events.push_back({eventData.value("time", 0.0f), eventData.value("function", std::string()),
                                eventData.value("argument", std::string())});
        lastKey = std::max(lastKey, clip->events.back().time);
    }
    // Animators step through events with an index that only moves forward within a pass, so they
    // must be in time order.
    std::sort(clip->events.begin(), clip->events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    // Without a stated length the clip ends at its latest key or event; a stated one wins even
    // when shorter.
    clip->length = data.value("length", lastKey);
    return clip;
}

// The first entry wins when names repeat; null means no such state.
std::shared_ptr<AnimationClip> AnimatorController::Find(const std::string& state) const {
    for (const auto& [name, clip] : states)
        if (name == state) return clip;
    return nullptr;
}

}  // namespace engine
