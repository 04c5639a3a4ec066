/*
 * Matches the ads manager's answers to the placements a screen waits for; both events lead to
 * Heard, differing in the watched flag.
 */
#include "ui/VideoRequests.h"

#include <algorithm>

#include "platform/GameADManager.h"

void VideoRequests::Ask(const std::string& placement) {
    GameADManager* ads = GameADManager::instance();
    if (!ads) return;
    // Heard from the first request on: the manager of the game in charge answers every later one too.
    if (!mWatched.active()) {
        mWatched = ads->eventAwardVideoCallBack.Add([this](const std::string& answered) { Heard(answered, true); });
        mFailed = ads->eventAwardVideoFailed.Add([this](const std::string& answered) { Heard(answered, false); });
    }
    // Recorded before the request goes out, so no answer can precede its entry.
    mWaiting.push_back(placement);
    ads->PlayAwardVideo(placement);
}

bool VideoRequests::Waiting(const std::string& placement) const {
    return std::find(mWaiting.begin(), mWaiting.end(), placement) != mWaiting.end();
}

void VideoRequests::Heard(const std::string& placement, bool watched) {
    const auto waiting = std::find(mWaiting.begin(), mWaiting.end(), placement);
    if (waiting == mWaiting.end()) return;
    // Removed before mAnswer runs, so the handler may ask for the same placement again.
    mWaiting.erase(waiting);
    mAnswer(placement, watched);
}
