#pragma once
#include <cstdint>
#include <functional>
#include <string>

// What the layers below the screens ask of them: a toast line, a yes-or-no question, a screen by name. The
// screens answer (ui/ registers the answers with its toasts and message boxes); a request nothing answers is
// dropped.
class ScreenRequests {
public:
    using HintAnswer = std::function<void(const std::string& text)>;
    // The question's title, text and buttons as ids of the constant-string table; onYes runs on yes.
    using QuestionAnswer = std::function<void(std::uint32_t title, std::uint32_t info, std::uint32_t yes,
                                              std::uint32_t no, std::function<void()> onYes)>;
    using ScreenAnswer = std::function<void(const std::string& name)>;
    struct Answers {
        HintAnswer hint;
        QuestionAnswer question;
        ScreenAnswer screen;
    };

    // Shows one line of text as a toast ("text#icon#text2" adds an icon and a second text).
    static void ShowHint(const std::string& text);
    // Asks a yes-or-no question, unless one is on screen already.
    static void Ask(std::uint32_t title, std::uint32_t info, std::uint32_t yes, std::uint32_t no, std::function<void()> onYes);
    // Shows the named screen.
    static void Show(const std::string& name);

    // The screens' answers, registered once for the process; each reaches the screens of the game in charge.
    static void Answer(Answers answers);
};
