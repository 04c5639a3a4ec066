#pragma once
#include <cstdint>
#include <filesystem>

#include "platform/DesktopJavaBridge.h"

// The phone SDK's stand-in in a page: the desktop's, whose analytics file lies in the browser's storage,
// with each analytics line also written to the browser's console.
class WebBridge : public engine::JavaBridge {
public:
    explicit WebBridge(std::filesystem::path dataFolder) : mDesktop(std::move(dataFolder)) {}
    std::string Call(const std::string& method, const std::vector<std::string>& args) override;

private:
    void EchoNewAnalytics();

    DesktopJavaBridge mDesktop;
    std::uintmax_t mEchoed = 0;  // bytes of the analytics file written to the console so far
};
