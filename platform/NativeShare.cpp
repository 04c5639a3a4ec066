/*
 * Saves a picture as a PNG under a free name, then copies the text and shows a toast naming the
 * file. Each way out of Share goes through Answer, so the returned value and the one the callback
 * hears agree. The callback is queued, not called, so Share has returned before it runs.
 */
#include "platform/NativeShare.h"

#include "core/GameTexts.h"
#include "core/ScreenRequests.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/Clipboard.h"
#include "platform/NextFrame.h"
#include "platform/PicturesFolder.h"
#include "platform/PngFile.h"
#include "platform/SharedPictureName.h"

namespace {

// The toasts of a saved picture ({0} its file name), without and with its text copied.
constexpr std::uint32_t kSavedText = 221, kSavedAndCopiedText = 222;

bool Answer(bool shared, std::function<void(bool)> callback) {
    if (callback) RunNextFrame([shared, callback = std::move(callback)] { callback(shared); });
    return shared;
}

}  // namespace

std::filesystem::path NativeShare::NextFile() {
    const std::filesystem::path folder = PicturesFolder(engine::Application::persistentDataPath());
    const std::string stem = SharedPictureStem();
    std::filesystem::path file = folder / (stem + ".png");
    std::error_code ec;
    // Clashes are numbered from 2: stem.png, stem-2.png, stem-3.png. With the error-code overload,
    // a path that cannot be queried counts as free and ends the search instead of throwing.
    for (int copy = 2; std::filesystem::exists(file, ec); ++copy) file = folder / (stem + "-" + std::to_string(copy) + ".png");
    return file;
}

bool NativeShare::Share(std::shared_ptr<const ScreenPicture> image, const std::string& text,
                        std::function<void(bool)> callback) {
    if (!image) {
        engine::Debug::LogError("NativeShare: no picture to share");
        return Answer(false, std::move(callback));
    }
    const std::filesystem::path file = NextFile();
    if (!WritePng(*image, file)) return Answer(false, std::move(callback));
    // A failed copy changes only the toast; the share still succeeds.
    const bool copied = !text.empty() && CopyToClipboard(text);
    engine::Debug::Log("NativeShare: the picture is saved as " + file.string());
    ScreenRequests::ShowHint(GameTexts::Text(copied ? kSavedAndCopiedText : kSavedText, file.filename().string()));
    return Answer(true, std::move(callback));
}
