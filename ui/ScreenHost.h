#pragma once
#include "engine/Component.h"

// Carries a screen's timed sequences on the screen's own scene object, so they stop when it closes.
class ScreenHost : public engine::Component {};
