/*
 * Registers nothing: the function body is empty, so calling it has no effect.
 */
#include "ui/ScreenAreas.h"

void RegisterPlatformArea() {}
