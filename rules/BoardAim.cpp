/*
 * Looks the aim up in the current GameContext on each call.
 */
#include "rules/BoardAim.h"

#include "core/GameContext.h"

BoardAim& BoardAim::Current() { return GameContext::Current().Part<BoardAim>(); }
