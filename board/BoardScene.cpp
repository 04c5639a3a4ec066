/*
 * Turns the scene description into live board nodes and connects them to the singletons that use
 * them. The template is instantiated first, then its json supplies the tuning values and the node
 * paths, which are looked up below the new root. The finger container comes last, because its
 * parent is one of those nodes.
 */
#include "board/BoardScene.h"

#include "board/FingerItem.h"
#include "board/GameBlockOperation.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "rules/GameData.h"

namespace {

constexpr const char* kSceneBoard = "Scene/Board";

// Looks up the path stored under name and finds the node below root. A missing entry or node is
// logged and gives null, and building goes on.
engine::GameObject* Node(engine::GameObject* root, const nlohmann::json& nodes, const char* name) {
    const std::string path = nodes.value(name, std::string());
    engine::GameObject* node = path.empty() ? nullptr : root->FindChild(path);
    if (!node) engine::Debug::LogError(std::string(kSceneBoard) + ": no node for " + name);
    return node;
}

}  // namespace

engine::GameObject* BuildBoardScene(engine::GameObject* uiRoot) {
    auto scene = engine::Resources::Load<engine::Template>(kSceneBoard);
    if (!scene || !uiRoot) {
        engine::Debug::LogError(std::string(kSceneBoard) + " asset == null pls check the path");
        return nullptr;
    }
    const nlohmann::json& data = scene->data;
    engine::GameObject* layer = uiRoot->FindChild(data.value("screenLayer", std::string()));
    // When the named layer is not found, the board hangs directly under uiRoot.
    engine::GameObject* root = engine::Instantiate(*scene, layer ? layer : uiRoot);
    if (!root) return nullptr;

    GameData* tuning = GameData::Instance();
    tuning->Deserialize(data.value("GameData", nlohmann::json::object()));
    const nlohmann::json nodes = data.value("nodes", nlohmann::json::object());
    tuning->MapRoot.Reset(Node(root, nodes, "MapRoot"));
    tuning->MapBgParent.Reset(Node(root, nodes, "MapBgParent"));
    tuning->BlockTileParent.Reset(Node(root, nodes, "BlockTileParent"));
    tuning->ComposeParent.Reset(Node(root, nodes, "ComposeParent"));
    // The finger container carries the dragged copies above the board, and the hand of video-recording mode.
    auto fingerTemplate = engine::Resources::Load<engine::Template>(data.value("FingerItem", std::string()));
    engine::GameObject* fingerParent = Node(root, nodes, "FingerParent");
    if (!fingerTemplate || !fingerParent) {
        engine::Debug::LogError(data.value("FingerItem", std::string()) + " asset == null pls check the path");
        // The board is still returned, but without a finger container GameBlockOperation refuses
        // to start a drag.
        return root;
    }
    if (engine::GameObject* finger = engine::Instantiate(*fingerTemplate, fingerParent)) {
        GameBlockOperation* operation = GameBlockOperation::Instance();
        // The drag controller derives its moving container from this component, so it must be set
        // before the first press.
        operation->FingerItem = finger->GetComponent<FingerItem>();
        operation->objHand = finger->FindChild("Hand");
    }
    return root;
}
