#pragma once

namespace engine {
class GameObject;
}

// Builds the board's nodes from "Scene/Board" under their screen layer of uiRoot, applies the scene's
// values to GameData and wires its references, and puts the drag controller's finger container (with its
// hand) on the board.
// Returns the board's root node, or null when the scene description is missing.
engine::GameObject* BuildBoardScene(engine::GameObject* uiRoot);
