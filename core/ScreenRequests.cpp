/*
 * Forwards hint, question and screen requests to callbacks kept in one process-wide set; a request
 * made before its callback is registered is lost, not queued.
 */
#include "core/ScreenRequests.h"

#include <utility>

namespace {

ScreenRequests::Answers& Registered() {
    static ScreenRequests::Answers answers;
    return answers;
}

}  // namespace

void ScreenRequests::ShowHint(const std::string& text) {
    if (Registered().hint) Registered().hint(text);
}

void ScreenRequests::Ask(std::uint32_t title, std::uint32_t info, std::uint32_t yes, std::uint32_t no, std::function<void()> onYes) {
    if (Registered().question) Registered().question(title, info, yes, no, std::move(onYes));
}

void ScreenRequests::Show(const std::string& name) {
    if (Registered().screen) Registered().screen(name);
}

// Replaces all three callbacks at once, so one left empty drops its kind of request.
void ScreenRequests::Answer(Answers answers) { Registered() = std::move(answers); }
