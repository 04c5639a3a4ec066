#pragma once
#include <map>
#include <vector>

#include "core/IObserver.h"
#include "core/Singleton.h"

// The one-to-many notification hub: a post reaches every observer of its identifier
// synchronously, in registration order, before it returns.
class MessageCenter : public Singleton<MessageCenter> {
public:
    void Initialize();
    void RegisterObserver(IObserver* observer);
    void RemoveObserver(IObserver* observer);
    void NotifyObserver(std::uint32_t msgID, const MessageContent& content = {});
    void SendNotification(std::uint32_t msgID, const MessageContent& content = {});

    // Number of observers of an identifier (tests, diagnostics).
    std::size_t ObserverCount(std::uint32_t msgID) const;

private:
    std::map<std::uint32_t, std::vector<IObserver*>> _observers;
};

// Forwards notifications to the message center.
class Notifier {
public:
    MessageCenter* MsgCenter();
    void SendNotification(std::uint32_t msgID, const MessageContent& data = {});

private:
    MessageCenter* _msgCenter = nullptr;
};
