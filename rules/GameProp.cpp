/*
 * Keeps two counters for each kind of prop, owned and left for videos, and writes them through to
 * the key-value store. ResetProp, AddProp, UseProp and UseAdProp each end in SaveData, so the
 * store follows what they change. The arrays start at zero, so ResetProp or LoadData has to run
 * before the counts mean anything.
 */
#include "rules/GameProp.h"

#include <algorithm>
#include <string>

#include "engine/KeyValueStore.h"
#include "platform/GameADManager.h"
#include "rules/GameData.h"
#include "rules/GlobalConst.h"

using engine::PlayerPrefs;

namespace {

std::size_t Slot(GamePropType type) { return static_cast<std::size_t>(type); }

// The arrays have two slots, so Slot may index them only for a type that passes this test.
bool IsProp(GamePropType type) { return type == GamePropType::Number || type == GamePropType::Direction; }

// A count as kept: a store edited by hand or a tuning value out of range cannot give negative or endless props.
int Held(long long count) { return static_cast<int>(std::clamp<long long>(count, 0, GameProp::kMaxCount)); }

}  // namespace

void GameProp::ResetProp() {
    const GameData* tuning = GameData::Instance();
    PropNum.fill(Held(tuning->PropBaseNum));
    PropAdNum.fill(Held(tuning->PropAdNum));
    SaveData();
}

void GameProp::SaveData() {
    for (int prop = 0; prop < static_cast<int>(PropNum.size()); ++prop) {
        PlayerPrefs::SetInt(GlobalConst::FillIn(GlobalConst::PLAERPREFS_KEY_ITEM, prop), PropNum[prop]);
        PlayerPrefs::SetInt(GlobalConst::FillIn(GlobalConst::PLAERPREFS_KEY_AD_ITEM, prop), PropAdNum[prop]);
    }
}

void GameProp::LoadData() {
    const int base = GameData::Instance()->PropBaseNum;
    for (int prop = 0; prop < static_cast<int>(PropNum.size()); ++prop) {
        PropNum[prop] = Held(PlayerPrefs::GetInt(GlobalConst::FillIn(GlobalConst::PLAERPREFS_KEY_ITEM, prop), base));
        PropAdNum[prop] = Held(PlayerPrefs::GetInt(GlobalConst::FillIn(GlobalConst::PLAERPREFS_KEY_AD_ITEM, prop), base));
    }
}

int GameProp::GetPropNum(GamePropType type) const { return IsProp(type) ? PropNum[Slot(type)] : 0; }

void GameProp::AddProp(GamePropType type, int num) {
    if (!IsProp(type)) return;
    // The sum is made in long long so that it cannot overflow before the clamp: 998 plus 5 gives
    // 1003, held as 999. A negative num takes props away and stops at 0.
    PropNum[Slot(type)] = Held(static_cast<long long>(PropNum[Slot(type)]) + num);
    SaveData();
}

bool GameProp::CanUseProp(GamePropType type) const { return GetPropNum(type) > 0; }

int GameProp::UseProp(GamePropType type) {
    // CanUseProp is false for a type that is no prop, as its count reads 0, so this also guards
    // the index.
    if (CanUseProp(type)) --PropNum[Slot(type)];
    SaveData();
    return GetPropNum(type);
}

int GameProp::GetADPropNum(GamePropType type) const { return IsProp(type) ? PropAdNum[Slot(type)] : 0; }

bool GameProp::RewardedVideosOn() {
    GameADManager* ads = GameADManager::instance();
    return ads != nullptr && ads->IncludeAD() && ads->IncentiveAd();
}

bool GameProp::CanUseAdProp(GamePropType type) const { return RewardedVideosOn() && GetADPropNum(type) > 0; }

int GameProp::UseAdProp(GamePropType type) {
    // With videos off nothing is spent, and the returned count is the unchanged one.
    if (CanUseAdProp(type)) --PropAdNum[Slot(type)];
    SaveData();
    return GetADPropNum(type);
}
