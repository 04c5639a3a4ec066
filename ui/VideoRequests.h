#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Event.h"

// The rewarded videos one screen has asked for and still waits for. The ads manager answers each request
// once, on a later frame, and fails one the SDK leaves unanswered for GameADManager::kVideoAnswerSeconds; an
// answer reaches the screen only while it waits for that placement, so an answer it did not ask for, or one
// that comes after Forget, finds nothing to act on.
class VideoRequests {
public:
    // The screen's handler of an answer: the placement, and whether the video was watched to the end.
    using Answer = std::function<void(const std::string& placement, bool watched)>;

    explicit VideoRequests(Answer answer) : mAnswer(std::move(answer)) {}

    // Asks the ads manager for the placement's video and waits for its answer.
    void Ask(const std::string& placement);
    // Whether the answer for the placement is awaited.
    bool Waiting(const std::string& placement) const;
    // Stops waiting for every placement: their answers are ignored.
    void Forget() { mWaiting.clear(); }

private:
    void Heard(const std::string& placement, bool watched);

    Answer mAnswer;
    std::vector<std::string> mWaiting;
    Subscription mWatched;
    Subscription mFailed;
};
