#pragma once
#include <string>

// Rewarded-video placements: continue after game over, the two props, replay with a head start, the bonus box.
enum class AwardAdType { revive = 0, propnumber = 1, propdirection = 2, replay = 3, pointBuff = 4 };
// Interstitial placements: play again from game over, restart from the settings.
enum class InterstitialAdType { failed = 0, restart = 1 };
// Native-ad placements: inside the settings dialog.
enum class NativeAdType { setting = 0 };
// Banner placements.
enum class BannerAdType { main = 0 };
// The kinds of ad.
enum class AdType { NONE = 0, SPLASH = 1, BANNER = 2, INTERSTITIAL = 3, NATIVE = 4, VIDEO = 5 };

// The placement text of a value: its name, as the SDK and the video events carry it.
std::string ToString(AwardAdType type);
std::string ToString(InterstitialAdType type);
std::string ToString(NativeAdType type);
std::string ToString(BannerAdType type);
std::string ToString(AdType type);
