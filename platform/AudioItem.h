#pragma once
#include <memory>
#include <string>

#include "engine/Assets.h"

// One request to play a clip.
struct AudioItem {
    std::shared_ptr<engine::AudioClip> clip;
    float minInterval = 0.1f;
    float volume = 0.3f;
    float pitch = 1;
    std::string name;
};
