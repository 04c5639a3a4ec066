/*
 * Turns save trouble into toasts: Start looks at the store's state, then subscribes to failed
 * saves unless the store is read-only. The store's commit count marks whether a save got through
 * since the last toast.
 */
#include "ui/SaveNotice/SaveNotice.h"

#include <cstdint>

#include "core/PlayerData.h"
#include "engine/KeyValueStore.h"
#include "ui/GameLanguage.h"
#include "ui/HintManager.h"

namespace {
constexpr std::uint32_t kTextPlaysWithoutSaving = 210;
constexpr std::uint32_t kTextDamagedSetAside = 211;
constexpr std::uint32_t kTextSaveFailed = 212;

void Tell(std::uint32_t text) { HintManager::Instance()->ShowHint(GameLanguage::Text(text)); }
}  // namespace

void SaveNotice::Start() {
    const engine::KeyValueStore& store = engine::PlayerPrefs::Store();
    if (store.mode() == engine::KeyValueStore::Mode::ReadOnly) {
        // Every save of this run fails the same way; once is enough.
        Tell(kTextPlaysWithoutSaving);
        return;
    }
    if (!store.setAsideFile().empty()) Tell(kTextDamagedSetAside);
    mSaveFailed = PlayerData::Instance()->eventSaveFailed.Add([this](const std::string&) { OnSaveFailed(); });
}

void SaveNotice::OnSaveFailed() {
    const int commits = engine::PlayerPrefs::Store().commits();
    // With the count at 7, the first failure tells the player and remembers 7; later failures
    // return here until a commit makes it 8.
    if (commits == mToldAtCommit) return;
    mToldAtCommit = commits;
    Tell(kTextSaveFailed);
}
