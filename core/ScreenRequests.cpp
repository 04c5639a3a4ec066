#include "core/ScreenRequests.h"

#include <utility>

namespace {

struct Answers {
    ScreenRequests::HintAnswer hint;
    ScreenRequests::QuestionAnswer question;
};

Answers& Registered() {
    static Answers answers;
    return answers;
}

}  // namespace

void ScreenRequests::ShowHint(const std::string& text) {
    if (Registered().hint) Registered().hint(text);
}

void ScreenRequests::Ask(std::uint32_t title, std::uint32_t info, std::uint32_t yes, std::uint32_t no, std::function<void()> onYes) {
    if (Registered().question) Registered().question(title, info, yes, no, std::move(onYes));
}

void ScreenRequests::Answer(HintAnswer hint, QuestionAnswer question) {
    Registered() = {std::move(hint), std::move(question)};
}
