/*
 * Looks a text up in the profile's language, or in Chinese while there is no profile.
 */
#include "core/GameTexts.h"

#include "core/CommonFunction.h"
#include "core/PlayerData.h"

std::string GameTexts::Text(std::uint32_t id) {
    PlayerData* profile = PlayerData::Instance();
    return CommonFunction::GetConstString(id, profile ? profile->CurrentLanguage() : EAppLanguage::Chinese);
}

std::string GameTexts::Text(std::uint32_t id, const std::string& value) {
    std::string text = Text(id);
    // Only the first {0} is filled; a text without one comes back unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}
