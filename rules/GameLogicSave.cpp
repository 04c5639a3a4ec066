// GameLogic: the saved game's keys and their text forms.
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "rules/GameLogic.h"
#include "rules/GlobalConst.h"

using engine::PlayerPrefs;

namespace {

constexpr int kLastGameState = static_cast<int>(GamePlayState::GameOver);
// Faults of one kind named one by one in the log before the rest are only counted.
constexpr int kNamedFaults = 5;
// The longest piece of a damaged text quoted in the log.
constexpr std::size_t kQuotedLength = 24;

std::string Quoted(std::string_view piece) {
    return piece.size() <= kQuotedLength ? std::string(piece) : std::string(piece.substr(0, kQuotedLength)) + "...";
}

// A piece as a decimal integer parse reads it: blanks around it, and a sign in front, are allowed.
std::optional<int> DecimalInteger(std::string_view piece) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = piece.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    piece = piece.substr(first, piece.find_last_not_of(kBlanks) - first + 1);
    // from_chars takes a minus sign itself; a plus sign must be followed by a digit.
    if (piece.front() == '+') {
        piece.remove_prefix(1);
        if (piece.empty() || piece.front() < '0' || piece.front() > '9') return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

// The pending cells each once, in the order first saved, and only cells of the board: the others are logged
// and dropped, since a resumed chain would otherwise stop at the first of them and never give the turn back.
std::vector<int> PendingCells(const std::vector<int>& entries) {
    std::array<bool, BoardRules::kCellCount> seen{};
    std::vector<int> cells;
    int dropped = 0;
    for (int entry : entries) {
        if (!BoardRules::IsCell(entry)) {
            if (++dropped <= kNamedFaults) engine::Debug::LogError("LoadData WAITFORCHECK drops index = " + std::to_string(entry));
            continue;
        }
        if (!seen[entry]) cells.push_back(entry);
        seen[entry] = true;
    }
    if (dropped > kNamedFaults)
        engine::Debug::LogError("LoadData WAITFORCHECK drops " + std::to_string(dropped - kNamedFaults) + " more entries");
    return cells;
}

}  // namespace

void GameLogic::SaveData() {
    PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_GAMESTATE, static_cast<int>(mPlayState));
    PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_COMB, mCombo);
    // A piece still landing is saved as the start of its own chain, so the next launch checks what it made.
    const bool landing = !_landingPiece.empty();
    std::vector<int> pending = _waitForCheck;
    pending.insert(pending.end(), _landingPiece.begin(), _landingPiece.end());
    PlayerPrefs::SetString(GlobalConst::PLAERPREFS_KEY_WAITFORCHECK, GetStrByList(pending));
    PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_AUTO, landing ? 1 : isAuto);
}

void GameLogic::LoadData() {
    // The four keys are saved together: the others without a state they can be read with is a save that went wrong.
    const std::string& stateKey = GlobalConst::PLAERPREFS_KEY_GAMESTATE;
    const bool held = PlayerPrefs::HasKey(stateKey);
    if (!PlayerPrefs::HasInt(stateKey) && (held || PlayerPrefs::HasKey(GlobalConst::PLAERPREFS_KEY_COMB)))
        engine::Debug::LogError(std::string("LoadData GameState ") + (held ? "is no number" : "is missing") +
                                ", the saved game is discarded");
    const int state = PlayerPrefs::GetInt(stateKey, 0);
    if (state < 0 || state > kLastGameState) {
        // A state no build writes would leave the board empty and the input off for good.
        engine::Debug::LogError("LoadData GameState error value = " + std::to_string(state) + ", a new game starts");
        mPlayState = GamePlayState::None;
    } else {
        mPlayState = static_cast<GamePlayState>(state);
    }

    mCombo = PlayerPrefs::GetInt(GlobalConst::PLAERPREFS_KEY_COMB, 0);
    if (mCombo < 0 || mCombo > kMostComb) {
        engine::Debug::LogError("LoadData Comb error value = " + std::to_string(mCombo));
        mCombo = std::clamp(mCombo, 0, kMostComb);
    }

    const std::string pending = PlayerPrefs::GetString(GlobalConst::PLAERPREFS_KEY_WAITFORCHECK, "");
    for (int cell : PendingCells(GetWaitForCheckByStr(pending))) _waitForCheck.push_back(cell);

    isAuto = PlayerPrefs::GetInt(GlobalConst::PLAERPREFS_KEY_AUTO, 0);
    if (isAuto != 0 && isAuto != 1) {
        engine::Debug::LogError("LoadData AUTO error value = " + std::to_string(isAuto));
        isAuto = 1;
    }
    mGameProp.LoadData();
}

std::string GameLogic::GetStrByList(const std::vector<int>& checkList) {
    std::string text;
    for (int index : checkList) text += std::to_string(index) + ":";
    return text;
}

std::vector<int> GameLogic::GetWaitForCheckByStr(const std::string& str) {
    std::vector<int> list;
    std::string_view rest = str;
    int malformed = 0;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view piece = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (piece.empty()) continue;
        if (const std::optional<int> value = DecimalInteger(piece)) list.push_back(*value);
        else if (++malformed <= kNamedFaults) engine::Debug::LogError("GetWaitForCheckByStr error piece = " + Quoted(piece));
    }
    if (malformed > kNamedFaults)
        engine::Debug::LogError("GetWaitForCheckByStr skips " + std::to_string(malformed - kNamedFaults) + " more pieces");
    return list;
}
