#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

// What a notification carries: loosely typed arguments, in the order the message defines.
using MessageContent = std::vector<std::any>;

// A receiver of message-center notifications.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnRegister() {}
    virtual void OnRemove() {}
    // The identifiers wanted, or nothing for none; asked again at removal, so it must not change.
    virtual std::optional<std::vector<std::uint32_t>> NotificationRegister() { return std::nullopt; }
    virtual void NotificationHandle(std::uint32_t msgID, const MessageContent& content) {}
};
