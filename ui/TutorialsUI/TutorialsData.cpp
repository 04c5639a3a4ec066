/*
 * Loads the tutorial's script from JSON and finds the scene objects it names. Deserialize keeps
 * the hands and the tip text only as paths and Awake resolves them, so Deserialize has to come
 * first. A key left out of the JSON keeps the struct's default, such as -1 for a cell, so a step
 * needs to list only what it uses.
 */
#include "ui/TutorialsUI/TutorialsData.h"

#include "core/GameContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "nlohmann/json.hpp"

namespace {

// The tutorial's per-game event, kept in the game context.
struct TutorialEvents {
    Event<> eventUpdateTutorials;
};

TutorialsBlockInfo ReadBlock(const nlohmann::json& data) {
    TutorialsBlockInfo block;
    block.index = data.value("index", block.index);
    block.level = data.value("level", block.level);
    // The script holds both enums as plain integers, so renumbering BlcokType or BlockDir changes
    // what existing scripts mean.
    block.mType = static_cast<BlcokType>(data.value("mType", static_cast<int>(block.mType)));
    block.dirFlag = data.value("dirFlag", block.dirFlag);
    block.dir = static_cast<BlockDir>(data.value("dir", static_cast<int>(block.dir)));
    return block;
}

TutorialsStepData ReadStep(const nlohmann::json& data) {
    TutorialsStepData step;
    for (const auto& block : data.value("CreateBlock", nlohmann::json::array())) step.CreateBlock.push_back(ReadBlock(block));
    step.PutDownPoint = data.value("PutDownPoint", step.PutDownPoint);
    step.PutUpPoint = data.value("PutUpPoint", step.PutUpPoint);
    step.TipIndex = data.value("TipIndex", step.TipIndex);
    step.PutClickedPoint = data.value("PutClickedPoint", step.PutClickedPoint);
    step.WordKey = data.value("WordKey", step.WordKey);
    return step;
}

}  // namespace

Event<>& TutorialsData::eventUpdateTutorials() { return GameContext::Current().Part<TutorialEvents>().eventUpdateTutorials; }

void TutorialsData::Deserialize(const nlohmann::json& data) {
    allStep.clear();
    for (const auto& step : data.value("allStep", nlohmann::json::array())) allStep.push_back(ReadStep(step));
    mHandPaths = data.value("hands", std::vector<std::string>());
    mTipPath = data.value("textTipWord", std::string());
}

void TutorialsData::Awake() {
    hands.clear();
    for (const std::string& path : mHandPaths) {
        engine::GameObject* hand = gameObject()->FindChild(path);
        if (!hand) engine::Debug::LogError(path + " asset == null pls check the path");
        // A hand that was not found still takes its slot, because TipIndex counts positions: if
        // the second of three paths fails, index 2 still reaches the third hand and ShowHand skips
        // the empty one.
        hands.emplace_back(hand);
    }
    engine::GameObject* tip = mTipPath.empty() ? nullptr : gameObject()->FindChild(mTipPath);
    textTipWord.Reset(tip ? tip->GetComponent<engine::Text>() : nullptr);
    if (!textTipWord) engine::Debug::LogError(mTipPath + " asset == null pls check the path");
}
