/*
 * Turns a prop type into a new prop owned by the caller, who must expect null for unlisted types.
 */
#include "board/PropFactory.h"

#include "board/PropBreakLink.h"
#include "board/PropMergeNumber.h"

std::unique_ptr<PropBase> PropFactory::CreateProp(GamePropType type, LevelTile* tile) {
    switch (type) {
        case GamePropType::Direction: return std::make_unique<PropBreakLink>(tile);
        case GamePropType::Number: return std::make_unique<PropMergeNumber>(tile);
        default: return nullptr;
    }
}
