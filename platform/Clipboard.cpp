/*
 * Hands the text to the current world's back end; without one it answers false.
 */
#include "platform/Clipboard.h"

#include "engine/Backend.h"
#include "engine/World.h"

bool CopyToClipboard(const std::string& text) {
    engine::Backend* running = engine::World::Current().backend;
    return running && running->SetClipboardText(text);
}
