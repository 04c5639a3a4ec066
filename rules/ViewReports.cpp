/*
 * Looks the set up in the current GameContext on each call.
 */
#include "rules/ViewReports.h"

#include "core/GameContext.h"

ViewReports& ViewReports::Current() { return GameContext::Current().Part<ViewReports>(); }
