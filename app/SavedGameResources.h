#pragma once
#include <string>

// What a saved game needs from the resource folder to come back whole: the board scene with the cell and
// block templates it names, and the planet scene with every tree template it names. A start without one of
// them would drop the saved blocks or trees and then save the poorer game over the player's.
namespace savedgameresources {

// The first part that cannot be read or cannot serve, as a phrase that names its file; empty when all can.
std::string FirstFault();

}  // namespace savedgameresources
