#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Image;
}  // namespace engine
class UIText;

// The praise picture ("nice" ... "genius", "amazing", "newrecord") that pops up over the board after a merge
// chain and shrinks away; the HUD keeps one and restarts it for every praise.
class ComboItem : public engine::Component {
public:
    // The part that moves and scales ("root" in the template names its path below the item).
    engine::Handle<engine::GameObject> root;
    // The "x{0}" count text and the praise picture, found below root as "CombTxt" and "ComboImage".
    engine::Handle<UIText> Utxt_CombTxt;
    engine::Handle<engine::Image> Img_ComboImage;
    // Local position of root at the start of each pop-up.
    engine::Vec3 rootPos{0, 280, 0};
    // The praise name of the current pop-up.
    std::string infomsg;
    // Seconds of the grow phase (and of the shake), of the shrink phase, and at full size between them.
    float Time_AnimationOut = 0.4f;
    float Time_AnimationIn = 0.4f;
    float Time_Delay = 0.8f;

    // Stops the running pop-up and puts root back at rootPos, at scale 0, upright.
    void InitComboItem();
    // The count text shows "x{num}".
    void SetComBo(int num);
    // Shows the praise info, with the count from a chain of 8 on, and plays the pop-up.
    void SetScore(const std::string& info, std::uint8_t num);
    // Grows root to full size (shaking it for "amazing"), holds, then shrinks it away.
    void DoAnimationIn();

    void Awake() override;
    void Deserialize(const nlohmann::json& data) override;

private:
    // Finds root and its two children when they are not known yet.
    void FindParts();
    // Rocks root about its upright pose, fading out over the duration.
    void ShakeRotation(float duration, float strength, int vibrato, float randomness);

    std::string mRootPath = "Root";
};
