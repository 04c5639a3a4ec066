#pragma once
#include <functional>
#include <utility>
#include <vector>

// A list of callbacks raised together, in subscription order. Subscribing returns an id to
// unsubscribe with; raising with nobody subscribed does nothing.
template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        mEntries.push_back({++mNextId, std::move(callback)});
        return mNextId;
    }
    void Remove(int id) {
        std::erase_if(mEntries, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { mEntries.clear(); }
    bool empty() const { return mEntries.empty(); }
    std::size_t size() const { return mEntries.size(); }

    // Calls every callback subscribed when the raise began.
    void Invoke(Args... args) const {
        const auto entries = mEntries;
        for (const Entry& entry : entries) entry.callback(args...);
    }

private:
    struct Entry {
        int id;
        Callback callback;
    };
    std::vector<Entry> mEntries;
    int mNextId = 0;
};
