// The board's records against what is drawn, for the bot and the tests: every occupied cell shows its
// block on that cell, and every block view shown on the board stands for a cell.
#pragma once
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "board/BlockTile.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"

namespace boardcheck {

namespace detail {

inline bool Near(float a, float b) { return std::fabs(a - b) < 0.5f; }

// What is wrong with how the view of a cell shows its record, or empty.
inline std::string CellFault(const LevelTile& cell) {
    const BlockTile* view = cell.mBlockTile;
    const BlockInfo* record = cell.info();
    if (!view->gameObject()->activeInHierarchy()) return "is hidden";
    if (view->gameObject()->parent() != GameData::Instance()->BlockTileParent.get()) return "stands outside the board";
    const engine::Vec3 at = view->gameObject()->position(), want = cell.gameObject()->position();
    if (!Near(at.x, want.x) || !Near(at.y, want.y)) return "is drawn away from its cell";
    // A clip in play may pose the block as it likes; at rest it stands at full size.
    const engine::Animator* box = view->BoxAni;
    const bool posed = box && box->IsPlaying();
    if (box && !posed && box->gameObject()->localScale().x < 0.99f) return "is shrunk";
    for (const engine::GameObject* effect : {view->DirRightBreak, view->DirBackBreak}) {
        const auto* clip = effect ? effect->GetComponent<engine::Animator>() : nullptr;
        if (effect && effect->activeSelf() && !(clip && clip->IsPlaying())) return "keeps showing a broken link";
    }
    if (record->mType == BlcokType::Common) {
        const engine::Image* number = view->ImgLevel;
        if (!number || !number->enabled() || !number->gameObject()->activeInHierarchy()) return "shows no number";
        // The board fades out when a game ends.
        const bool over = GameLogic::Instance()->mGameState() == GamePlayState::GameOver;
        if (!posed && !over && number->color.a < 0.99f) return "shows its number faded";
        const auto& pictures = GameData::Instance()->SprNumber;
        if (record->mLevel >= 1 && record->mLevel <= pictures.size() && number->sprite != pictures[record->mLevel - 1])
            return "shows another level's number";
        return {};
    }
    if (!view->EffectImg || !view->EffectImg->activeInHierarchy()) return "shows no special look";
    return {};
}

inline void ShownViews(engine::GameObject* parent, std::vector<const BlockTile*>& out) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i);
        if (!child->activeInHierarchy()) continue;
        if (const auto* view = child->GetComponent<BlockTile>()) out.push_back(view);
    }
}

}  // namespace detail

// Every disagreement between the board's records and the drawn board, one line each; empty when the
// board shows exactly what the rules hold. Call it when no sequence runs and nothing is dragged.
inline std::vector<std::string> ViewFaults() {
    std::vector<std::string> faults;
    const GameDrawManager* board = GameDrawManager::Instance();
    std::set<const BlockTile*> owned;
    for (const LevelTile* cell : board->mapList) {
        const std::string name = "cell " + std::to_string(cell->mIndex());
        if (!cell->mBlockTile) continue;
        if (!cell->info()) {
            faults.push_back(name + " has a block view without a record");
            continue;
        }
        if (!owned.insert(cell->mBlockTile).second) faults.push_back(name + " shares its block view with another cell");
        if (const std::string fault = detail::CellFault(*cell); !fault.empty()) faults.push_back(name + ": its block " + fault);
    }
    std::vector<const BlockTile*> shown;
    detail::ShownViews(GameData::Instance()->BlockTileParent.get(), shown);
    for (const BlockTile* view : shown)
        if (!owned.count(view)) faults.push_back("a block view is shown on the board for no cell (" + view->gameObject()->name() + ")");
    std::vector<const BlockTile*> copies;
    detail::ShownViews(GameData::Instance()->ComposeParent.get(), copies);
    if (!copies.empty()) faults.push_back(std::to_string(copies.size()) + " merge copies are still shown");
    return faults;
}

}  // namespace boardcheck
