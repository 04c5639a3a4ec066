#pragma once
#include "engine/headless/HeadlessBackend.h"
#include "engine/web/WebBackend.h"

namespace engine {

// The bot's back end in a page: the headless clock and scripted input it plays through, with every frame
// drawn on the page's canvas.
class DrawnHeadless : public HeadlessBackend {
public:
    void Present() override { mPage.Present(); }

private:
    WebBackend mPage;
};

}  // namespace engine
