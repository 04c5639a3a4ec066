#pragma once
#include <memory>
#include <string>

#include "core/EAppLanguage.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

// Which kind of element a LocalizationLanguage fills.
enum class LocalizationComType {
    Text = 0,
    UIText = 1,
    Image = 2,
};

// Fills a screen element from a key when its object is created: a text from the constant-string
// table with the font of the language, or an image with the language's variant of a picture.
class LocalizationLanguage : public engine::Component {
public:
    std::string ChineseFontName = "mljxx";
    std::string EnglishFontName = "showcardgothic";
    int ChineseFontSize = 40;
    int EnglishFontSize = 40;
    // A text's ID in decimal, or an image's base name.
    std::string key;
    LocalizationComType type = LocalizationComType::Text;

    // Takes the language in force from the profile.
    void ChangeLanguage();
    // The text of the key in the language in force; empty for a key that is no number.
    std::string GetText() const;
    // The picture of the key in the language in force.
    std::shared_ptr<engine::Sprite> GetSprite() const;
    // Loads the font of the language in force (text kinds only).
    void LoadFont();

    EAppLanguage currentLanguae() const { return mCurrentLanguage; }
    const std::shared_ptr<engine::Font>& textFont() const { return _textFont; }

    void Awake() override;
    void Deserialize(const nlohmann::json& data) override;

private:
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> UItext;
    engine::Handle<engine::Image> image;
    std::shared_ptr<engine::Font> _textFont;
    int fontSize = 0;
    EAppLanguage mCurrentLanguage = EAppLanguage::English;
};
