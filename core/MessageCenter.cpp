/*
 * Keeps a list of observer pointers for each message number and calls them in turn.
 * NotificationRegister is asked both on registering and on removal, so an observer must name the
 * same numbers each time or entries stay behind. The pointers are not owned: remove an observer
 * before destroying it.
 */
#include "core/MessageCenter.h"

#include <algorithm>

// Drops the registrations without calling OnRemove, so observers should register after this.
void MessageCenter::Initialize() { _observers = {}; }

void MessageCenter::RegisterObserver(IObserver* observer) {
    if (!observer) return;
    const auto ids = observer->NotificationRegister();
    if (!ids) return;
    // Registering twice adds a second entry and so a second call per message; RemoveObserver takes
    // out one entry per listed number.
    for (std::uint32_t id : *ids) _observers[id].push_back(observer);
    observer->OnRegister();
}

void MessageCenter::RemoveObserver(IObserver* observer) {
    if (!observer) return;
    const auto ids = observer->NotificationRegister();
    if (!ids) return;
    for (std::uint32_t id : *ids) {
        auto it = _observers.find(id);
        if (it == _observers.end()) continue;
        auto& list = it->second;
        if (auto entry = std::find(list.begin(), list.end(), observer); entry != list.end()) list.erase(entry);
        if (list.empty()) _observers.erase(it);
    }
    observer->OnRemove();
}

void MessageCenter::NotifyObserver(std::uint32_t msgID, const MessageContent& content) {
    // The list may grow or shrink while handlers run: look it up and re-read its length each step.
    for (std::size_t i = 0;; ++i) {
        auto it = _observers.find(msgID);
        if (it == _observers.end() || i >= it->second.size()) return;
        // An observer added for this number during the pass goes to the end of the list and is
        // still reached.
        it->second[i]->NotificationHandle(msgID, content);
    }
}

void MessageCenter::SendNotification(std::uint32_t msgID, const MessageContent& content) {
    NotifyObserver(msgID, content);
}

std::size_t MessageCenter::ObserverCount(std::uint32_t msgID) const {
    auto it = _observers.find(msgID);
    return it == _observers.end() ? 0 : it->second.size();
}

MessageCenter* Notifier::MsgCenter() {
    if (!_msgCenter) _msgCenter = MessageCenter::Instance();
    return _msgCenter;
}

void Notifier::SendNotification(std::uint32_t msgID, const MessageContent& data) { MsgCenter()->SendNotification(msgID, data); }
