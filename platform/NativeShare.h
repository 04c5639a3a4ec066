#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/ScreenShotTool.h"

// The system's share sheet for a picture with a line of text. The desktop has none: it saves the
// picture as a PNG in the user's pictures folder (else the data folder), puts the text on the
// clipboard, and says where the picture went. A page has its own (app/web): the browser's share sheet, else
// a download.
class NativeShare {
public:
    // Shares the picture; false (and logged) when there is none or it cannot be saved. The callback hears
    // the same answer once, on the next frame (in a page, on the frame after the browser answers).
    static bool Share(std::shared_ptr<const ScreenPicture> image, const std::string& text,
                      std::function<void(bool)> callback = nullptr);
    // The file the next shared picture goes to: a new name in the pictures folder (in a page, in its memory).
    static std::filesystem::path NextFile();
};
