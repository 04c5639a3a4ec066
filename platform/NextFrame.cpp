#include "platform/NextFrame.h"

#include "core/GameContext.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace {

// The holder of the waiting callbacks, one for each game; made again when a new scene dropped it.
class NextFrameRunner : public engine::Component {
public:
    static NextFrameRunner* Get() {
        engine::Handle<NextFrameRunner>& runner = GameContext::Current().Part<engine::Handle<NextFrameRunner>>();
        if (!runner) runner.Reset(engine::GameObject::Create("PlatformNextFrame")->AddComponent<NextFrameRunner>());
        return runner.get();
    }
    static engine::Coroutine Later(std::function<void()> callback) {
        co_await engine::NextFrame();
        callback();
    }
};

}  // namespace

void RunNextFrame(std::function<void()> callback) {
    if (callback) NextFrameRunner::Get()->StartCoroutine(NextFrameRunner::Later(std::move(callback)));
}
