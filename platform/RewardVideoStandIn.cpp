/*
 * Runs a rewarded video's count-down as a coroutine: Play stores the length, the planned outcome
 * and the callback, and Run then waits out a failure notice or refreshes the bar and labels frame
 * by frame. The endings meet in Finish, which empties the stored callback as it calls it, so a
 * later ending finds nothing to report. OnDestroy reports false when the object goes while a
 * callback is still held.
 */
#include "platform/RewardVideoStandIn.h"

#include <algorithm>
#include <cmath>

#include "core/GameTexts.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace {
// How long the failure notice stays before the video reports back.
constexpr double kFailureNoticeSeconds = 1.5;
// The failure notice, and the seconds left before the reward ({0}).
constexpr std::uint32_t kFailedText = 230, kRewardInText = 231;
}  // namespace

void RewardVideoStandIn::Awake() {
    engine::GameObject* root = gameObject();
    if (auto* seconds = root->FindChild("CountDown/Txt_Seconds")) Txt_Seconds = seconds->GetComponent<engine::Text>();
    if (auto* hint = root->FindChild("Txt_Hint")) Txt_Hint = hint->GetComponent<engine::Text>();
    if (auto* fill = root->FindChild("Progress/Fill")) Img_Fill = fill->GetComponent<engine::Image>();
    Gobj_Failed = root->FindChild("Txt_Failed");
    Gobj_Stage = root->FindChild("Stage");
    if (auto* close = root->FindChild("Close"))
        if (auto* button = close->GetComponent<engine::Button>()) button->AddListener([this] { CloseEarly(); });
}

void RewardVideoStandIn::Play(double seconds, VideoOutcome outcome, Finished finished) {
    mSeconds = seconds;
    mOutcome = outcome;
    mFinished = std::move(finished);
    StartCoroutine(Run());
}

engine::Coroutine RewardVideoStandIn::Run() {
    if (mOutcome == VideoOutcome::Fail) {
        if (Gobj_Stage) Gobj_Stage->SetActive(false);
        if (Gobj_Failed) {
            if (auto* notice = Gobj_Failed->GetComponent<engine::Text>()) notice->text = GameTexts::Text(kFailedText);
            Gobj_Failed->SetActive(true);
        }
        co_await engine::WaitForSecondsRealtime(static_cast<float>(kFailureNoticeSeconds));
        Finish(false);
        co_return;
    }
    // "close" stands for a player who gives up half way.
    const double stopAt = mOutcome == VideoOutcome::Close ? mSeconds / 2 : mSeconds;
    const double start = engine::Time::unscaledTime();
    for (double elapsed = 0; elapsed < stopAt; elapsed = engine::Time::unscaledTime() - start) {
        ShowRemaining(mSeconds - elapsed);
        co_await engine::NextFrame();
    }
    // The loop leaves at or just past stopAt, so the display is set to the exact end: 0 after a
    // full run, 15 when a 30-second video stops half way.
    ShowRemaining(mSeconds - stopAt);
    Finish(mOutcome == VideoOutcome::Complete);
}

void RewardVideoStandIn::ShowRemaining(double remaining) {
    // The small subtraction keeps rounding noise from adding a second: 5.0000000001 reads 5, while
    // 4.2 still rounds up to 5.
    const int left = std::max(0, static_cast<int>(std::ceil(remaining - 1e-9)));
    if (Img_Fill) Img_Fill->fillAmount = mSeconds > 0 ? static_cast<float>(std::clamp(1 - remaining / mSeconds, 0.0, 1.0)) : 1;
    // Texts are rebuilt only when the whole second changes, though the bar moves on each call. The
    // initial -1 matches no real value, so the first call writes them.
    if (left == mSecondsLeft) return;
    mSecondsLeft = left;
    if (Txt_Seconds) Txt_Seconds->text = std::to_string(left);
    if (Txt_Hint) Txt_Hint->text = GameTexts::Text(kRewardInText, std::to_string(left));
}

void RewardVideoStandIn::Finish(bool watched) {
    if (!mFinished) return;
    std::exchange(mFinished, nullptr)(watched);
    engine::GameObject::Destroy(gameObject());
}

void RewardVideoStandIn::OnDestroy() {
    if (mFinished) std::exchange(mFinished, nullptr)(false);
}
