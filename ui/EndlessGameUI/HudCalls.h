#pragma once
#include <string>

#include "core/PlayerData.h"
#include "platform/InlandSdkTools.h"
#include "platform/SoundManager.h"

// Small calls the HUD's parts share: analytics, sounds and the language of the texts.
namespace hud {

// A plain analytics event.
inline void Analytics(const std::string& eventId) {
    if (InlandSdkTools* sdk = InlandSdkTools::instance()) sdk->CustomEvent(eventId);
}

// A map analytics event with the value "1".
inline void AnalyticsMap(const std::string& eventId, const std::string& key) {
    if (InlandSdkTools* sdk = InlandSdkTools::instance()) sdk->CustomEventMap(eventId, key, "1");
}

// The pattern with its {0} replaced by value.
inline std::string Formatted(std::string pattern, const std::string& value) {
    if (const auto at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

// A sound effect at full volume and pitch.
inline void PlaySound(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerSound(name, 1, 1);
}

// The language the texts are shown in.
inline EAppLanguage Language() { return PlayerData::Instance() ? PlayerData::Instance()->CurrentLanguage() : EAppLanguage::Chinese; }

}  // namespace hud
