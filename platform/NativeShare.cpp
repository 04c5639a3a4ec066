#include "platform/NativeShare.h"

#include "engine/Log.h"

bool NativeShare::Share(std::shared_ptr<const ScreenPicture> image, const std::string& text,
                        std::function<void(bool)> callback) {
    const bool shared = image != nullptr;
    if (!shared) engine::Debug::LogError("NativeShare: no picture to share");
    if (callback) callback(shared);
    return shared;
}
