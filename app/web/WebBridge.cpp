/*
 * Forwards each call to the desktop bridge, then copies what its analytics file has gained since
 * the last copy to the console.
 */
#include "app/web/WebBridge.h"

#include <emscripten.h>

#include <fstream>
#include <string>

namespace {

EM_JS(void, orvane_console_analytics, (const char* line), { console.info('analytics ' + UTF8ToString(line)); });

}  // namespace

std::string WebBridge::Call(const std::string& method, const std::vector<std::string>& args) {
    std::string answer = mDesktop.Call(method, args);
    EchoNewAnalytics();
    return answer;
}

void WebBridge::EchoNewAnalytics() {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(mDesktop.analyticsFile(), ec);
    // A missing file, or one that has not grown, ends here; grown from 100 to 160 bytes, it is
    // read from byte 100.
    if (ec || size <= mEchoed) return;
    std::ifstream in(mDesktop.analyticsFile(), std::ios::binary);
    in.seekg(static_cast<std::streamoff>(mEchoed));
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) orvane_console_analytics(line.c_str());
    mEchoed = size;
}
