/*
 * Lays out and animates one toast line. SetInfo fills the graphics, places them side by side,
 * starts the clock and fades the line in. Update watches the clock and calls EndAnimation when the
 * time is up, though the owner may call it earlier. isUsed is true while the clock runs, and isEnd
 * from the start of leaving until the next SetInfo. Once the leaving move completes, the line
 * deactivates itself and passes itself to the callback, so that it can be filled again.
 */
#include "ui/HintUI/HintItem.h"

#include <algorithm>

#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "nlohmann/json.hpp"
#include "ui/Widgets/TextFit.h"

namespace {

template <typename T>
T* GraphicAt(engine::GameObject* line, const std::string& path) {
    engine::GameObject* object = path.empty() ? line : line->FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// A missing picture is logged once by the resource manager; without the manager the line just has no icon.
std::shared_ptr<engine::Sprite> LoadIcon(const std::string& iconName) {
    const std::string path = "Image/" + iconName;
    if (ResourceManager* resources = ResourceManager::Instance()) return resources->Load<engine::Sprite>(path);
    return engine::Resources::Load<engine::Sprite>(path);
}

// An icon that SetInfo switched off is left out of the fades.
bool Shown(const engine::Component* graphic) { return graphic && graphic->gameObject()->activeSelf(); }

}  // namespace

// A key that is absent keeps the path already set.
void HintItem::Deserialize(const nlohmann::json& data) {
    mBgPath = data.value("bg", mBgPath);
    mInfoPath = data.value("info", mInfoPath);
    mIconPath = data.value("icon", mIconPath);
    mInfo2Path = data.value("info2", mInfo2Path);
}

void HintItem::Awake() { BindGraphics(); }

// Runs from Awake or from the first SetInfo, whichever comes first, and only once: SetInfo later
// changes the text's font size and width and the icon's height, so a second reading would take
// those for the template's values.
void HintItem::BindGraphics() {
    if (mBound) return;
    mBound = true;
    engine::GameObject* line = gameObject();
    Img_BG = GraphicAt<engine::Image>(line, mBgPath);
    Txt_info = GraphicAt<engine::Text>(line, mInfoPath);
    // Unlike the background and main text, an empty path here means that the line has no such
    // graphic.
    Img_ItemIcon = mIconPath.empty() ? nullptr : GraphicAt<engine::Image>(line, mIconPath);
    Txt_info2 = mInfo2Path.empty() ? nullptr : GraphicAt<engine::Text>(line, mInfo2Path);
    if (Txt_info) {
        mInfoSize = Txt_info->fontSize;
        mInfoWidth = Txt_info->gameObject()->size().x;
    }
    if (Img_ItemIcon) mIconHeight = Img_ItemIcon->gameObject()->size().y;
}

// Graphics that sit on the line object itself are skipped in the loop, as the first Kill already
// covers that object.
void HintItem::StopTweens() {
    engine::Tween::Kill(gameObject());
    for (engine::Component* graphic : std::initializer_list<engine::Component*>{Img_BG, Txt_info, Img_ItemIcon, Txt_info2})
        if (graphic && graphic->gameObject() != gameObject()) engine::Tween::Kill(graphic->gameObject());
}

// Stops the old tweens first, so that a fade left from the line's earlier use cannot work against
// the new one. Graphics start at alpha 0 and are faded in at the end, after the layout is settled.
void HintItem::SetInfo(const std::string& info, const std::string& iconName, const std::string& Info2, Callback callback) {
    BindGraphics();
    StopTweens();
    if (Txt_info) {
        Txt_info->text = info;
        Txt_info->SetAlpha(0);
    }
    // A reused line must not bring back the icon or second text of an earlier toast.
    std::shared_ptr<engine::Sprite> icon = iconName.empty() ? nullptr : LoadIcon(iconName);
    float iconWidth = 0, info2Width = 0;
    if (Img_ItemIcon) {
        Img_ItemIcon->gameObject()->SetActive(icon != nullptr);
        if (icon) {
            Img_ItemIcon->sprite = icon;
            Img_ItemIcon->color = {1, 1, 1, 0};
            Img_ItemIcon->SetNativeSize();
            // A picture taller than the line is shown at the line's height.
            const engine::Vec2 natural = Img_ItemIcon->gameObject()->size();
            // Scales width and height alike: a 120 x 80 picture in a line with an icon height of
            // 40 becomes 60 x 40. The width is read afterwards, so the layout uses the scaled one.
            if (natural.y > mIconHeight && mIconHeight > 0)
                Img_ItemIcon->gameObject()->SetSize({natural.x * mIconHeight / natural.y, mIconHeight});
            iconWidth = Img_ItemIcon->gameObject()->size().x;
        }
    }
    if (Txt_info2) {
        // The second text depends on an icon name being given, not on the picture having loaded.
        const bool second = !iconName.empty() && !Info2.empty();
        Txt_info2->text = second ? Info2 : std::string();
        Txt_info2->SetAlpha(0);
        if (second) info2Width = TextFit::Ems(Info2) * Txt_info2->fontSize;
    }
    // The room taken by the extras, each with its gap. With an icon 60 wide and no second text it
    // is 70, so the main text's centre moves to -35. If that text measures 200, it spans -135 to
    // 65, and the icon, centred at 105, spans 75 to 135: the group is centred on 0.
    const float offset = (iconWidth > 0 ? iconWidth + kGap : 0) + (info2Width > 0 ? info2Width + kGap : 0);
    if (Txt_info) {
        engine::GameObject* text = Txt_info->gameObject();
        // The text wraps or shrinks into the room the icon and the second text leave it.
        Txt_info->fontSize = mInfoSize;
        text->SetSize({mInfoWidth - offset, text->size().y});
        text->SetLocalPosition({-offset / 2, text->localPosition().y, 0});
        // The icon and the second text follow the end of the main text.
        float x = -offset / 2 + TextFit::Width(*Txt_info) / 2 + kGap;
        if (iconWidth > 0) {
            engine::GameObject* picture = Img_ItemIcon->gameObject();
            picture->SetLocalPosition({x + iconWidth / 2, picture->localPosition().y, 0});
            x += iconWidth + kGap;
        }
        if (info2Width > 0) {
            engine::GameObject* second = Txt_info2->gameObject();
            second->SetSize({info2Width, second->size().y});
            second->SetLocalPosition({x + info2Width / 2, second->localPosition().y, 0});
        }
    }
    if (Img_BG) Img_BG->SetAlpha(0);
    hideCallBack = std::move(callback);
    currentTime = static_cast<float>(engine::Time::time());
    isUsed = true;
    isEnd = false;

    if (Img_BG) engine::Tween::Fade(Img_BG, 1, inAniTime);
    if (Txt_info) engine::Tween::Fade(Txt_info, 1, inAniTime);
    if (Shown(Txt_info2)) engine::Tween::Fade(Txt_info2, 1, inAniTime);
    if (Shown(Img_ItemIcon)) engine::Tween::Fade(Img_ItemIcon, 1, inAniTime);
}

void HintItem::Update() {
    if (isUsed && engine::Time::time() - currentTime >= MAX_DISPLAY_TIME) EndAnimation(hideCallBack);
    // An idle frame loop wakes to take the hint away.
    if (isUsed) engine::Time::WakeAt(currentTime + MAX_DISPLAY_TIME);
}

void HintItem::EndAnimation(Callback callback) {
    // Cleared at once so that Update does not start the leaving again on the next frame.
    isUsed = false;
    isEnd = true;
    mLeftCallBack = std::move(callback);
    StopTweens();
    if (Img_BG) engine::Tween::Fade(Img_BG, 0, outAniTime);
    if (Txt_info) engine::Tween::Fade(Txt_info, 0, outAniTime);
    if (Shown(Txt_info2)) engine::Tween::Fade(Txt_info2, 0, outAniTime);
    if (Shown(Img_ItemIcon)) engine::Tween::Fade(Img_ItemIcon, 0, outAniTime);
    // Starts from the current position, so a line that is told to leave while already rising goes
    // on from where it is.
    const engine::Vec3 from = gameObject()->localPosition();
    engine::Tween::MoveLocal(gameObject(), from + engine::Vec3{0, kRise, 0}, outAniTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            gameObject()->SetActive(false);
            // Moved out and cleared before the call, so the member is already free if the callback
            // puts the line to use again.
            Callback left = std::move(mLeftCallBack);
            mLeftCallBack = nullptr;
            if (left) left(this);
        });
}
