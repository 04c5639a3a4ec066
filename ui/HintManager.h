#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"

// Which buttons a message box shows.
enum class MessageBoxType { None = 0, Yes = 1, YesAndNo = 2 };

// A message box's contents: the numbers are ids of the constant-string table.
struct MessageInfo {
    std::uint32_t Title = 0;
    std::uint32_t Info = 0;
    std::uint32_t SureTxt = 0;
    std::uint32_t CancelTxt = 0;
    MessageBoxType Type = MessageBoxType::YesAndNo;
    std::function<void()> SureAction;
    std::function<void()> CancelAction;
};

// The one way to show a toast line or a message box.
class HintManager : public Singleton<HintManager> {
public:
    // The prepared restart question.
    MessageInfo ResetGameInfo{28, 29, 1, 2, MessageBoxType::YesAndNo, nullptr, nullptr};

    void Initialize() {}
    // Shows one line of text as a toast ("text#icon#text2" adds an icon and a second text), in front of
    // everything on its layer.
    void ShowHint(const std::string& info);
    // Opens the message box with the given contents.
    void ShowMessageBox(const MessageInfo& info);
    void ShowMessageBox(MessageBoxType type, std::uint32_t title, std::uint32_t info, std::function<void()> sureAction,
                        std::function<void()> cancelAction, std::uint32_t sureTxt, std::uint32_t cancelTxt);
    // Asks whether to restart; callBack runs on yes.
    void ResetTheGame(std::function<void()> callBack);

private:
    friend class Singleton<HintManager>;
    HintManager() = default;
};
