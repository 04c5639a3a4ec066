#pragma once
#include <any>
#include <optional>
#include <vector>

#include "core/IObserver.h"

// Reads one element of a notification's content as the type the rules post, or nothing when it is
// missing or of another type.
template <typename T>
const T* ContentAt(const MessageContent& content, std::size_t at) {
    return at < content.size() ? std::any_cast<T>(&content[at]) : nullptr;
}
