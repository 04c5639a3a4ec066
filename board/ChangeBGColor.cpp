/*
 * Maps the score to a position in a repeating list of colours and puts that colour on the
 * background picture. ResumeBGColor sets it at once, while ChangeColor fades and acts only when
 * the index changes. Both share mCurrentIndex and the one running fade.
 */
#include "board/ChangeBGColor.h"

#include "core/PlayerData.h"
#include "engine/Image.h"
#include "engine/Tween.h"

void ChangeBGColor::Awake() {
    MonoSingleton<ChangeBGColor>::Awake();
    if (!Bg) Bg = gameObject()->GetComponent<engine::Image>();
    if (!Bg || colors.empty()) return;
    // A begin index outside the list falls back to the first colour.
    const std::size_t index = mBeginIndex >= 0 && static_cast<std::size_t>(mBeginIndex) < colors.size() ? mBeginIndex : 0;
    Bg->color = colors[index];
}

void ChangeBGColor::Start() {
    // The scene may hand over the picture and the colours after the component was added: by the first frame
    // they are there, and the background takes the colour of the score the player has now.
    if (!Bg) Bg = gameObject()->GetComponent<engine::Image>();
    ResumeBGColor(PlayerData::HasInstance() ? PlayerData::Instance()->mScore() : 0);
}

int ChangeBGColor::IndexForScore(int score) const {
    if (colors.empty() || ChangeBGScore <= 0) return 0;
    const int count = static_cast<int>(colors.size());
    // With 4 colours, begin index 1 and 3000 points per step, a score of 10000 gives 1 + 3 = 4,
    // which wraps to 0. The second modulo keeps a negative sum in range: -1 becomes 3.
    return ((mBeginIndex + score / ChangeBGScore) % count + count) % count;
}

void ChangeBGColor::StopFade() {
    if (auto running = tweener.lock()) running->Kill();
    tweener.reset();
}

void ChangeBGColor::ResumeBGColor(int score) {
    StopFade();
    if (!Bg || colors.empty()) return;
    mCurrentIndex = IndexForScore(score);
    Bg->color = colors[mCurrentIndex];
}

void ChangeBGColor::ChangeColor(int score) {
    if (score == 0 || !Bg || colors.empty()) return;
    const int index = IndexForScore(score);
    if (index == mCurrentIndex) return;
    mCurrentIndex = index;
    // Two fades at once would both write the picture's colour.
    StopFade();
    tweener = engine::Tween::ColorTo(Bg, colors[index], ChangeBGTime).SetEase(engine::Ease::Linear).weak();
}

void ChangeBGColor::Deserialize(const nlohmann::json& data) {
    ChangeBGScore = data.value("ChangeBGScore", ChangeBGScore);
    ChangeBGTime = data.value("ChangeBGTime", ChangeBGTime);
    mBeginIndex = data.value("mBeginIndex", mBeginIndex);
    if (data.contains("colors")) {
        colors.clear();
        for (const auto& hex : data["colors"]) colors.push_back(engine::ColorFromJson(hex, engine::Color::White()));
    }
}
