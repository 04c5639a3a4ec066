#pragma once
#include <memory>
#include <string>

#include "platform/ScreenShotTool.h"

// The system's share sheet for a picture with a line of text.
class NativeShare {
public:
    // Shares the picture; false (and logged) when there is none or it cannot be shared.
    static bool Share(std::shared_ptr<const ScreenPicture> image, const std::string& text,
                      std::function<void(bool)> callback = nullptr);
};
