/*
 * Connects the board to the rest of the game at start-up: the rules get their one board view, and
 * each component class is entered in the registry under its own name as text. That text is the key
 * templates use, so renaming a class here without its templates breaks the lookup.
 */
#include "board/BoardComponents.h"

#include "board/BlockTile.h"
#include "board/BlockTileEvent.h"
#include "board/ChangeBGColor.h"
#include "board/DrawnBoard.h"
#include "board/EffectBoom.h"
#include "board/FingerItem.h"
#include "board/FrameAnimator.h"
#include "board/LevelTile.h"
#include "board/MapBGItem.h"
#include "board/SpriteRenderer.h"
#include "engine/ComponentRegistry.h"

void RegisterBoardComponents() {
    // The rules draw on the board and read it through its view.
    static DrawnBoard board;
    // The registry of the view gets a plain pointer, so the board is static and outlives this
    // call.
    BoardView::Register(&board);
    using engine::ComponentRegistry;
    ComponentRegistry::Register<BlockTile>("BlockTile");
    ComponentRegistry::Register<BlockTileEvent>("BlockTileEvent");
    ComponentRegistry::Register<ChangeBGColor>("ChangeBGColor");
    ComponentRegistry::Register<EffectBoom>("EffectBoom");
    ComponentRegistry::Register<FingerItem>("FingerItem");
    ComponentRegistry::Register<FrameAnimator>("FrameAnimator");
    ComponentRegistry::Register<LevelTile>("LevelTile");
    ComponentRegistry::Register<MapBGItem>("MapBGItem");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
}
