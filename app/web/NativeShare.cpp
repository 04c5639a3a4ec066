// The share in a page: the browser's share sheet with the picture as a PNG file where it can share files,
// else the PNG downloaded; a toast says which, or that the player cancelled or the browser refused.
#include "platform/NativeShare.h"

#include <emscripten.h>

#include <map>

#include "core/GameTexts.h"
#include "core/ScreenRequests.h"
#include "engine/Backend.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/NextFrame.h"
#include "platform/PngFile.h"
#include "platform/SharedPictureName.h"

namespace {

// What the browser did with the picture, as orvane_share_picture reports it.
enum Outcome { kShared = 0, kDownloaded = 1, kCancelled = 2, kFailed = 3 };
// Their toasts; the download's names the file ({0}).
constexpr std::uint32_t kSharedText = 232, kDownloadedText = 233, kCancelledText = 234, kFailedText = 235;
// Where the picture is written for the browser to take: the page's memory, never its kept storage.
constexpr const char* kScratch = "/tmp";

// A share the browser has not answered yet.
struct Waiting {
    std::string name;
    std::function<void(bool)> callback;
};

std::map<int, Waiting>& Shares() {
    static std::map<int, Waiting> shares;
    return shares;
}

// Shares the file as a PNG named name where navigator.canShare takes files, else downloads it through a
// link; the file is removed once the browser has its bytes. done(id, outcome) comes when the browser answers.
EM_JS(void, orvane_share_picture, (int id, const char* path, const char* name, const char* text), {
    const file = UTF8ToString(path), fileName = UTF8ToString(name), line = UTF8ToString(text);
    const done = (outcome) => Module['ccall']('orvane_share_done', null, ['number', 'number'], [id, outcome]);
    const bytes = FS.readFile(file);
    FS.unlink(file);
    const picture = new File([bytes], fileName, {type: 'image/png'});
    if (navigator.canShare && navigator.share && navigator.canShare({files: [picture]})) {
        navigator.share({files: [picture], text: line}).then(() => done(0), (error) => {
            console.warn('the picture was not shared: ' + ((error && (error.name + ': ' + error.message)) || error));
            done(error && error.name === 'AbortError' ? 2 : 3);
        });
        return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    done(1);
});

}  // namespace

std::filesystem::path NativeShare::NextFile() {
    return std::filesystem::path(kScratch) / (SharedPictureStem() + ".png");
}

bool NativeShare::Share(std::shared_ptr<const ScreenPicture> image, const std::string& text,
                        std::function<void(bool)> callback) {
    const std::filesystem::path file = NextFile();
    if (!image) engine::Debug::LogError("NativeShare: no picture to share");
    if (!image || !WritePng(*image, file)) {
        if (callback) RunNextFrame([callback = std::move(callback)] { callback(false); });
        return false;
    }
    static int lastId = 0;
    const int id = ++lastId;
    Shares()[id] = {file.filename().string(), std::move(callback)};
    orvane_share_picture(id, file.c_str(), file.filename().c_str(), text.c_str());
    return true;
}

extern "C" EMSCRIPTEN_KEEPALIVE void orvane_share_done(int id, int outcome) {
    auto found = Shares().extract(id);
    if (!found) return;
    Waiting& waiting = found.mapped();
    const std::string& name = waiting.name;
    switch (outcome) {
        case kShared: ScreenRequests::ShowHint(GameTexts::Text(kSharedText)); break;
        case kDownloaded: ScreenRequests::ShowHint(GameTexts::Text(kDownloadedText, name)); break;
        case kCancelled: ScreenRequests::ShowHint(GameTexts::Text(kCancelledText)); break;
        default: ScreenRequests::ShowHint(GameTexts::Text(kFailedText)); break;
    }
    engine::Debug::Log(outcome == kShared ? "NativeShare: the browser shared the picture"
                       : outcome == kDownloaded ? "NativeShare: the picture is downloaded as " + name
                                                : "NativeShare: the picture was not shared");
    const bool shared = outcome == kShared || outcome == kDownloaded;
    if (waiting.callback) RunNextFrame([callback = std::move(waiting.callback), shared] { callback(shared); });
    if (engine::Backend* backend = engine::World::Current().backend) backend->Wake();
}
