#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One toast line: it fades in, stays MAX_DISPLAY_TIME seconds, then rises and fades out and reports that it
// left. Templates name it "HintItem" and give the paths of its four graphics below the line ("bg", "info",
// "icon", "info2"; an empty path is the line itself).
class HintItem : public engine::Component {
public:
    static constexpr float MAX_DISPLAY_TIME = 2.0f;
    static constexpr float inAniTime = 0.1f;
    static constexpr float outAniTime = 0.3f;
    // How far a leaving line rises.
    static constexpr float kRise = 200;
    // Space between the text, the icon and the second text.
    static constexpr float kGap = 10;

    using Callback = std::function<void(HintItem*)>;

    engine::Image* Img_BG = nullptr;
    engine::Text* Txt_info = nullptr;
    engine::Image* Img_ItemIcon = nullptr;
    engine::Text* Txt_info2 = nullptr;
    // On screen, its display time running.
    bool isUsed = false;
    // Game time at which it was shown.
    float currentTime = 0;
    // Leaving.
    bool isEnd = false;
    // Called when the line has left.
    Callback hideCallBack;

    // Fills the line (text, optional icon "Image/<iconName>" and second text), centres the three together
    // and fades the line in.
    void SetInfo(const std::string& info, const std::string& iconName, const std::string& Info2, Callback callback);
    // Rises and fades the line out; when it has left it is hidden and callback runs.
    void EndAnimation(Callback callback);

    void Awake() override;
    void Update() override;
    void Deserialize(const nlohmann::json& data) override;

private:
    void BindGraphics();
    void StopTweens();

    std::string mBgPath, mInfoPath, mIconPath, mInfo2Path;
    // The main text's size in the template; a long text is set smaller to fit the line.
    int mInfoSize = 0;
    float mInfoWidth = 0;
    // The icon's height in the template: a taller picture is shown at this height.
    float mIconHeight = 0;
    bool mBound = false;
    Callback mLeftCallBack;
};
