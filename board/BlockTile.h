#pragma once
#include <memory>

#include "board/MapData.h"
#include "board/TileEntity.h"
#include "rules/BlockInfo.h"

namespace engine {
class Animator;
class Canvas;
class GameObject;
class Image;
}  // namespace engine

// The view of one block: number picture or special look, link arms, frames, break effects, trail.
// For a block standing on a cell, mInfo is the board's record of that cell: rules and view share it.
class BlockTile : public TileEntity {
public:
    static constexpr const char* DirAnimOpen = "Open";
    static constexpr const char* DirAnimClose = "Close";
    static constexpr const char* DirBoxOpen = "BaiKuang_idle";
    static constexpr const char* DirBoxClose = "BaiKuang_end";
    // The break effect's state: it bursts and hides itself.
    static constexpr const char* kBreakAnim = "Break";

    engine::Canvas* canvasBlock = nullptr;
    int canvasBlockSortDefult = 5;
    int canvasBlockSortTop = 7;
    std::shared_ptr<BlockInfo> mInfo;
    MapData mMapData;
    engine::Image* ImgLevel = nullptr;
    engine::Image* ImgDirRight = nullptr;
    engine::Image* ImgDirBottom = nullptr;
    engine::GameObject* EffectImg = nullptr;
    engine::Animator* BoxAni = nullptr;
    engine::Animator* DirRightAni = nullptr;
    engine::Animator* DirBackAni = nullptr;
    engine::Animator* DirRightBox = nullptr;
    engine::Animator* DirBackBox = nullptr;
    engine::GameObject* DirRightBreak = nullptr;
    engine::GameObject* DirBackBreak = nullptr;
    engine::GameObject* Trail = nullptr;

    // Prepares a view taken from the pool to show a record standing on a cell of that geometry.
    void SetData(std::shared_ptr<BlockInfo> blockInfo, const MapData& mapdata);
    // Stores the level and shows its number picture on a common block.
    void UpdateLevel(int level);
    // Stores the kind and shows its look.
    void UpdateSpecialState(BlcokType type);
    // Shows (true) or removes (false) the look of a special block in place of the number picture.
    void SetEffectImg(bool state, BlcokType type);

    // Whether the right arm (link to the right neighbour) is shown; setting a new value animates it.
    bool DirRight() const { return _DirRight; }
    void SetDirRight(bool value);
    // Whether the lower arm (link to the neighbour below) is shown; setting a new value animates it.
    bool DirBack() const { return _DirBack; }
    void SetDirBack(bool value);
    // Plays the open or close animation of one arm after its value changed.
    void UpdateDir(BlockDir dir);
    // Closes the shown arms with animation.
    void ClearDir();
    // Breaks the shown links at once, with their break effects.
    void ClearDirImmediate();
    // Puts every arm in its rest state (open when shown, closed when not).
    void AllDirPlayIdle();
    // Shows the white frames over the shown links (true), or lets the shown frames fade (false).
    void PlayDirBox(bool state);
    // Hides both frames.
    void CloseDirBox();
    // Plays one of the block's own animation states.
    void PlayAnimator(BoxAnimationType atype);
    // Lifts the block's drawing layer above the others while it is under the finger.
    void SetFingerTop(bool state);
    // Shows or hides the trail effect.
    void SetTrail(bool state);
    // Fades the pictures in or out (the board fade).
    void DoBlockIn(float time);
    void DoBlockOut(float time);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadePictures(float alpha, float time);
    // Opaque white pictures without a fade running.
    void RestorePictures();
    bool _DirRight = false;
    bool _DirBack = false;
};
