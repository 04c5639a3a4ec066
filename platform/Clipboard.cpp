#include "platform/Clipboard.h"

#include "engine/Engine.h"

bool CopyToClipboard(const std::string& text) {
    engine::Engine* running = engine::Engine::Current();
    return running && running->backend().SetClipboardText(text);
}
