/*
 * Fills a text or image element once, in Awake, from settings that Deserialize reads out of
 * template data. Awake finds the target component, takes the language, loads the font and then
 * writes the text or picture. The lookups all depend on the stored language, so ChangeLanguage has
 * to run before them; calling it later does not redraw the element.
 */
#include "core/LocalizationLanguage.h"

#include "config/ConfigParse.h"
#include "core/CommonFunction.h"
#include "core/PlayerData.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "nlohmann/json.hpp"

void LocalizationLanguage::Deserialize(const nlohmann::json& data) {
    ChineseFontName = data.value("ChineseFontName", ChineseFontName);
    EnglishFontName = data.value("EnglishFontName", EnglishFontName);
    ChineseFontSize = data.value("ChineseFontSize", ChineseFontSize);
    EnglishFontSize = data.value("EnglishFontSize", EnglishFontSize);
    // A key may be written as a JSON number: 1024 is dumped to "1024", the decimal form GetText
    // parses.
    if (data.contains("key")) key = data["key"].is_string() ? data["key"].get<std::string>() : data["key"].dump();
    // "type" names the component itself in a template, so the element kind is "comType".
    if (data.contains("comType")) {
        const auto& kind = data["comType"];
        if (kind.is_number_integer()) type = static_cast<LocalizationComType>(kind.get<int>());
        else if (kind == "UIText") type = LocalizationComType::UIText;
        else if (kind == "Image") type = LocalizationComType::Image;
        else if (kind == "Text") type = LocalizationComType::Text;
    }
}

void LocalizationLanguage::Awake() {
    // The game's outlined text widget draws through the engine's text, so both text kinds find one.
    switch (type) {
        case LocalizationComType::Text: text.Reset(gameObject()->GetComponent<engine::Text>()); break;
        case LocalizationComType::UIText: UItext.Reset(gameObject()->GetComponent<engine::Text>()); break;
        case LocalizationComType::Image: image.Reset(gameObject()->GetComponent<engine::Image>()); break;
    }
    // The language field starts as English, so loading the font before this call would pick the
    // English one whatever the profile says.
    ChangeLanguage();
    LoadFont();
    if (type == LocalizationComType::Image) {
        if (engine::Image* target = image.get()) {
            target->sprite = GetSprite();
            target->SetNativeSize();
        }
        return;
    }
    engine::Text* target = type == LocalizationComType::Text ? text.get() : UItext.get();
    if (!target) return;
    // Without a loaded font the element keeps both its own font and its own size.
    if (_textFont) {
        target->font = _textFont;
        target->fontSize = fontSize;
    }
    // An empty key leaves the text already on the element, while a key that is not a number blanks
    // it.
    if (!key.empty()) target->text = GetText();
}

void LocalizationLanguage::ChangeLanguage() {
    PlayerData* profile = PlayerData::Instance();
    mCurrentLanguage = profile ? profile->CurrentLanguage() : EAppLanguage::Chinese;
}

std::string LocalizationLanguage::GetText() const {
    const auto id = ConfigParse::ParseUint(key);
    return id ? CommonFunction::GetConstString(*id, mCurrentLanguage) : std::string();
}

std::shared_ptr<engine::Sprite> LocalizationLanguage::GetSprite() const {
    return ResourceManager::Instance()->LoadSprite(CommonFunction::GetSpriteNameByType(key, mCurrentLanguage));
}

void LocalizationLanguage::LoadFont() {
    // An empty Chinese font name turns font loading off for every language, even when an English
    // name is set.
    if (type == LocalizationComType::Image || ChineseFontName.empty()) return;
    // Every language other than Chinese, DE and Default included, takes the English font and size.
    const bool chinese = mCurrentLanguage == EAppLanguage::Chinese;
    _textFont = ResourceManager::Instance()->LoadFont(chinese ? ChineseFontName : EnglishFontName);
    fontSize = chinese ? ChineseFontSize : EnglishFontSize;
}
