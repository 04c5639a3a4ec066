/*
 * Makes ads from templates, puts each on the top layer and keeps a handle by which later calls
 * find it. A new banner or native ad replaces the one before, while an interstitial already up
 * makes a further request do nothing. The video and the interstitial are components added to their
 * overlay, and Back reaches them through the same handles.
 */
#include "platform/DesktopAdStage.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/InterstitialStandIn.h"
#include "platform/RewardVideoStandIn.h"

namespace {

constexpr const char* kLayer = "/UIRoot/TopCanvas";
constexpr float kBannerHeight = 150;

// A tap on an ad opens the advertiser's page on a phone; here it is only written down.
void LogTap(engine::GameObject* ad, const std::string& what) {
    if (auto* button = ad->GetComponent<engine::Button>())
        button->AddListener([what] { engine::Debug::Log("desktop SDK: a tap on the " + what + " would open the advertiser's page"); });
}

}  // namespace

// Null means that the template or its copy could not be had, so each caller checks before going
// on.
engine::GameObject* DesktopAdStage::Make(const std::string& templateName) {
    auto source = engine::Resources::Load<engine::Template>("Prefabs/Platform/" + templateName);
    if (!source) {
        engine::Debug::LogError("Prefabs/Platform/" + templateName + " asset == null pls check the path");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*source, engine::GameObject::Find(kLayer));
    if (copy) copy->SetAsLastSibling();
    return copy;
}

void DesktopAdStage::ShowRewardVideo(double seconds, VideoOutcome outcome, std::function<void(bool)> finished) {
    engine::GameObject* overlay = Make("SdkRewardVideo");
    if (!overlay) {
        // The requester still needs its answer: a missing template counts as not watched, reported
        // before this call returns.
        finished(false);
        return;
    }
    // Check video() before calling, because a second video would take over this handle from the
    // first.
    mVideo.Reset(overlay->AddComponent<RewardVideoStandIn>());
    mVideo->Play(seconds, outcome, std::move(finished));
}

void DesktopAdStage::ShowInterstitial(const std::string& placement, double closableAfter) {
    if (mInterstitial) return;
    engine::GameObject* overlay = Make("SdkInterstitial");
    if (!overlay) return;
    mInterstitial.Reset(overlay->AddComponent<InterstitialStandIn>());
    mInterstitial->Show(placement, closableAfter);
}

void DesktopAdStage::ShowBanner(bool bottom) {
    HideBanner();
    engine::GameObject* strip = Make("SdkBanner");
    if (!strip) return;
    // Positions count from the canvas centre. On a canvas 1000 units high this gives 425, and half
    // the strip's 150 beyond that ends at 500, the canvas edge.
    const float edge = (engine::Camera::kCanvasHeight - kBannerHeight) / 2;
    strip->SetLocalPosition({0, bottom ? -edge : edge, 0});
    LogTap(strip, "banner");
    mBanner.Reset(strip);
}

void DesktopAdStage::HideBanner() {
    engine::GameObject::Destroy(mBanner.get());
    mBanner.Reset();
}

void DesktopAdStage::ShowNative(int x, int y, int width, int height) {
    // Comes before the size check, so a request with a bad size still takes the old ad away.
    HideNative();
    if (width <= 0 || height <= 0) {
        engine::Debug::LogWarning("desktop SDK: a native ad needs a width and a height above 0");
        return;
    }
    engine::GameObject* frame = Make("SdkNative");
    if (!frame) return;
    const engine::Vec2 topLeft = engine::Camera::ScreenToWorldPoint({float(x), float(y)});
    const engine::Vec2 bottomRight = engine::Camera::ScreenToWorldPoint({float(x + width), float(y + height)});
    const engine::Vec2 size{std::abs(bottomRight.x - topLeft.x), std::abs(topLeft.y - bottomRight.y)};
    frame->SetSize(size);
    frame->SetPosition({(topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2, 0});
    // The card's picture takes its left third: the title stands beside it.
    if (auto* title = frame->FindChild("Txt_Title")) {
        // For a card 300 wide the title is centred at 48 and 180 wide, so it runs from -42 to 138
        // inside a card that runs from -150 to 150.
        title->SetLocalPosition({size.x * 0.16f, 0, 0});
        title->SetSize({size.x * 0.6f, std::min(size.y, 70.0f)});
    }
    LogTap(frame, "native ad");
    mNative.Reset(frame);
}

void DesktopAdStage::HideNative() {
    engine::GameObject::Destroy(mNative.get());
    mNative.Reset();
}

bool DesktopAdStage::Back() {
    // The video goes before the interstitial, and an ad that is up takes the key whatever it then
    // does with it.
    if (RewardVideoStandIn* video = mVideo.get()) {
        video->CloseEarly();
        return true;
    }
    if (InterstitialStandIn* interstitial = mInterstitial.get()) {
        interstitial->Close();
        return true;
    }
    return false;
}
