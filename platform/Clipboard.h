#pragma once
#include <string>

// Puts the text on the system clipboard; false when this back end has none (headless).
bool CopyToClipboard(const std::string& text);
