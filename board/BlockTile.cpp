/*
 * Shows one block of the board: its number or bomb look, its links to the right and back, and the
 * effects played on them. Awake finds the child nodes, and SetData then dresses the view for a
 * BlockInfo, so a pooled view can be used again. Level and type changes are written through to
 * that shared BlockInfo, while the link flags are the view's own copy. Clips go through PlayOn,
 * which drops requests for inactive animators, so enabling the view replays the link poses from
 * the flags.
 */
#include "board/BlockTile.h"

#include <array>

#include "core/GamePools.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "rules/GameData.h"

namespace {

const char* StateName(BoxAnimationType type) {
    // Indexed by the value of BoxAnimationType, so both must keep the same order: value 3 plays
    // "Create". A value outside the table gives null, and PlayAnimator then plays nothing.
    static constexpr std::array<const char*, 10> names = {"Idle",      "PutUP",     "PutDown", "Create", "MergeMove",
                                                          "MergeDown", "MergeUp",   "Tip",     "Shake",  "BigSmall"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : nullptr;
}

// A missing node or component gives null rather than an error; the code that uses these fields
// tests for it.
template <typename T>
T* Bind(engine::GameObject* root, const char* path) {
    engine::GameObject* node = root->FindChild(path);
    return node ? node->GetComponent<T>() : nullptr;
}

bool ActiveAnimator(const engine::Animator* animator) {
    return animator && animator->gameObject()->activeInHierarchy();
}

void PlayOn(engine::Animator* animator, const std::string& state) {
    if (ActiveAnimator(animator)) animator->Play(state);
}

void Show(engine::GameObject* node, bool state) {
    if (node) node->SetActive(state);
}

// Shows a link's break effect; its clip plays it out and hides it again.
void ShowBreak(engine::GameObject* effect) {
    if (!effect) return;
    // Activated first, because PlayOn ignores an animator whose object is not active in the
    // hierarchy.
    effect->SetActive(true);
    PlayOn(effect->GetComponent<engine::Animator>(), BlockTile::kBreakAnim);
}

}  // namespace

void BlockTile::Awake() {
    engine::GameObject* root = gameObject();
    canvasBlock = root->GetComponent<engine::Canvas>();
    BoxAni = Bind<engine::Animator>(root, "Box");
    ImgLevel = Bind<engine::Image>(root, "Box/ImgLevel");
    DirRightAni = Bind<engine::Animator>(root, "DirRight");
    DirBackAni = Bind<engine::Animator>(root, "DirBack");
    ImgDirRight = Bind<engine::Image>(root, "DirRight/Img");
    ImgDirBottom = Bind<engine::Image>(root, "DirBack/Img");
    DirRightBox = Bind<engine::Animator>(root, "DirRightBox");
    DirBackBox = Bind<engine::Animator>(root, "DirBackBox");
    DirRightBreak = root->FindChild("DirRightBreak");
    DirBackBreak = root->FindChild("DirBackBreak");
    Trail = root->FindChild("Trail");
}

void BlockTile::OnEnable() { AllDirPlayIdle(); }

// A fade cut short by disabling must not leave the pictures half clear for the next use.
void BlockTile::OnDisable() { RestorePictures(); }

void BlockTile::RestorePictures() {
    for (engine::Image* picture : {ImgLevel, ImgDirRight, ImgDirBottom}) {
        if (!picture) continue;
        // The fade has to stop before the colour is set, or its next step would overwrite the
        // white.
        engine::Tween::Kill(picture->gameObject());
        picture->color = engine::Color::White();
    }
}

// Needs a non-null blockInfo, which is read without a test.
void BlockTile::SetData(std::shared_ptr<BlockInfo> blockInfo, const MapData& mapdata) {
    // The old look goes back first: SetEffectImg keeps one it already holds, so a bomb following
    // another bomb would show the wrong kind.
    if (EffectImg) {
        GamePools::Instance()->Despawn(EffectImg);
        EffectImg = nullptr;
    }
    if (ImgLevel) ImgLevel->SetEnabled(true);
    // Closed here so that the setters below see a change; if old and new block were both linked,
    // they would return early and play no opening clip.
    if (DirRight()) SetDirRight(false);
    if (DirBack()) SetDirBack(false);
    mInfo = std::move(blockInfo);
    mMapData = mapdata;
    engine::GameObject* root = gameObject();
    root->SetLocalScale(mMapData.size);
    root->SetLocalPosition(mMapData.pos);
    // Must come before the clips below, which an inactive view would drop.
    root->SetActive(true);
    root->SetName("BlockTile" + std::to_string(mMapData.Index));
    // A view back from the pool keeps the pose its last clip ended in (a merge copy ends shrunk and clear).
    PlayAnimator(BoxAnimationType::Idle);
    RestorePictures();
    UpdateLevel(mInfo->mLevel);
    UpdateSpecialState(mInfo->mType);
    SetDirRight(mInfo->GetDirFlag(BlockDir::Right));
    SetDirBack(mInfo->GetDirFlag(BlockDir::Back));
    SetFingerTop(false);
    Show(DirRightBreak, false);
    Show(DirBackBreak, false);
    CloseDirBox();
    SetTrail(false);
}

// Stores the level even when no picture follows: for 0, for a level past the table, or for a bomb.
// Level 3 of a common block shows numbers[2].
void BlockTile::UpdateLevel(int level) {
    mInfo->mLevel = static_cast<std::uint8_t>(level);
    const auto& numbers = GameData::Instance()->SprNumber;
    if (level == 0 || mInfo->mType != BlcokType::Common || numbers.size() < static_cast<std::size_t>(level)) return;
    if (ImgLevel) ImgLevel->sprite = numbers[level - 1];
    SetEffectImg(false, mInfo->mType);
}

// Turning back to Common takes the picture from the stored level, so set the level first. A level
// without a picture leaves the present look in place.
void BlockTile::UpdateSpecialState(BlcokType type) {
    mInfo->mType = type;
    switch (type) {
        case BlcokType::Common: {
            const auto& numbers = GameData::Instance()->SprNumber;
            const int level = mInfo->mLevel;
            if (level < 1 || static_cast<std::size_t>(level) > numbers.size()) return;
            if (ImgLevel) ImgLevel->sprite = numbers[level - 1];
            SetEffectImg(false, type);
            return;
        }
        case BlcokType::BombCir:
        case BlcokType::BombVer:
        case BlcokType::BombHor:
        case BlcokType::UltimateBomb: SetEffectImg(true, type); return;
    }
}

void BlockTile::SetEffectImg(bool state, BlcokType type) {
    if (ImgLevel) ImgLevel->SetEnabled(!state);
    if (!state) {
        if (EffectImg) GamePools::Instance()->Despawn(EffectImg);
        EffectImg = nullptr;
        return;
    }
    if (EffectImg) return;
    const auto& looks = GameData::Instance()->EffNumber;
    const auto kind = static_cast<std::size_t>(type);
    // The type's value is the index into EffNumber, so that table follows the order of BlcokType.
    if (kind >= looks.size() || !looks[kind]) return;
    // The look stands on the block's own node, clear of the number's animated box.
    EffectImg = GamePools::Instance()->Spawn(looks[kind], gameObject());
    if (!EffectImg) return;
    EffectImg->SetLocalPosition({});
    EffectImg->SetLocalScale(1.0f);
    EffectImg->SetLocalRotation(0);
    EffectImg->SetActive(true);
}

void BlockTile::SetDirRight(bool value) {
    // An unchanged value must not restart the clip. The flag is set before UpdateDir, which reads
    // it to choose between opening and closing.
    if (_DirRight == value) return;
    _DirRight = value;
    UpdateDir(BlockDir::Right);
}

void BlockTile::SetDirBack(bool value) {
    if (_DirBack == value) return;
    _DirBack = value;
    UpdateDir(BlockDir::Back);
}

void BlockTile::UpdateDir(BlockDir dir) {
    if (dir == BlockDir::Right) PlayOn(DirRightAni, DirRight() ? DirAnimOpen : DirAnimClose);
    else if (dir == BlockDir::Back) PlayOn(DirBackAni, DirBack() ? DirAnimOpen : DirAnimClose);
}

void BlockTile::ClearDir() {
    if (DirRight()) SetDirRight(false);
    if (DirBack()) SetDirBack(false);
}

// The break effects depend on the flags, so they start before ClearDir resets them. The closed
// idle pose then replaces the closing clip ClearDir has just begun.
void BlockTile::ClearDirImmediate() {
    if (DirRight()) ShowBreak(DirRightBreak);
    if (DirBack()) ShowBreak(DirBackBreak);
    ClearDir();
    AllDirPlayIdle();
}

void BlockTile::AllDirPlayIdle() {
    PlayOn(DirRightAni, std::string(DirRight() ? DirAnimOpen : DirAnimClose) + "Idle");
    PlayOn(DirBackAni, std::string(DirBack() ? DirAnimOpen : DirAnimClose) + "Idle");
}

void BlockTile::PlayDirBox(bool state) {
    if (state) {
        if (DirRight() && DirRightBox) {
            Show(DirRightBox->gameObject(), true);
            PlayOn(DirRightBox, DirBoxOpen);
        }
        if (DirBack() && DirBackBox) {
            Show(DirBackBox->gameObject(), true);
            PlayOn(DirBackBox, DirBoxOpen);
        }
        return;
    }
    // Closing needs no link test, since the links may already be cleared; boxes that were never
    // shown are inactive and skipped. The nodes stay active until CloseDirBox hides them.
    PlayOn(DirRightBox, DirBoxClose);
    PlayOn(DirBackBox, DirBoxClose);
}

void BlockTile::CloseDirBox() {
    if (DirRightBox) Show(DirRightBox->gameObject(), false);
    if (DirBackBox) Show(DirBackBox->gameObject(), false);
}

void BlockTile::PlayAnimator(BoxAnimationType atype) {
    if (const char* state = StateName(atype)) PlayOn(BoxAni, state);
}

void BlockTile::SetFingerTop(bool state) {
    if (canvasBlock) canvasBlock->sortingOrder = state ? canvasBlockSortTop : canvasBlockSortDefult;
}

void BlockTile::SetTrail(bool state) { Show(Trail, state); }

// Replaces any running fade, so that two never pull on the same picture. A bomb's EffectImg is not
// among the pictures faded.
void BlockTile::FadePictures(float alpha, float time) {
    for (engine::Image* picture : {ImgLevel, ImgDirRight, ImgDirBottom}) {
        if (!picture) continue;
        engine::Tween::Kill(picture->gameObject());
        engine::Tween::Fade(picture, alpha, time);
    }
}

void BlockTile::DoBlockIn(float time) { FadePictures(1, time); }

void BlockTile::DoBlockOut(float time) { FadePictures(0, time); }
