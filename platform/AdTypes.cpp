/*
 * Turns ad enum values into text by using each value as an index into a list of names, so a list's
 * order must match its enum's numbers.
 */
#include "platform/AdTypes.h"

#include <array>

namespace {

// N is deduced from the list, and a value beyond it becomes its number: 7 among five names gives
// "7".
template <typename E, std::size_t N>
std::string NameOf(E value, const std::array<const char*, N>& names) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::to_string(index);
}

}  // namespace

std::string ToString(AwardAdType type) {
    return NameOf(type, std::array{"revive", "propnumber", "propdirection", "replay", "pointBuff"});
}

std::string ToString(InterstitialAdType type) { return NameOf(type, std::array{"failed", "restart"}); }

std::string ToString(NativeAdType type) { return NameOf(type, std::array{"setting"}); }

std::string ToString(BannerAdType type) { return NameOf(type, std::array{"main"}); }

std::string ToString(AdType type) {
    return NameOf(type, std::array{"NONE", "SPLASH", "BANNER", "INTERSTITIAL", "NATIVE", "VIDEO"});
}
