#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A subscription to an Event: the callback stays subscribed while this object lives and is removed
// when it goes out of scope or is reset. Outliving the event is safe. Keep one as a member to
// subscribe for the owner's whole life.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            mRemove = std::exchange(other.mRemove, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Unsubscribes now; later resets do nothing.
    void Reset() {
        if (auto remove = std::exchange(mRemove, nullptr)) remove();
    }
    bool active() const { return static_cast<bool>(mRemove); }

private:
    template <typename...>
    friend class Event;
    explicit Subscription(std::function<void()> remove) : mRemove(std::move(remove)) {}
    std::function<void()> mRemove;
};

// A list of callbacks raised together, in subscription order. Raising with nobody subscribed does nothing.
template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Subscribes the callback for as long as the returned subscription lives.
    [[nodiscard]] Subscription Add(Callback callback) {
        const int id = ++mState->nextId;
        mState->entries.push_back({id, std::make_shared<Callback>(std::move(callback))});
        return Subscription([weak = std::weak_ptr<State>(mState), id] {
            if (auto state = weak.lock()) std::erase_if(state->entries, [id](const Entry& e) { return e.id == id; });
        });
    }
    void Clear() { mState->entries.clear(); }
    bool empty() const { return mState->entries.empty(); }
    std::size_t size() const { return mState->entries.size(); }

    // Calls every callback subscribed when the raise began and still subscribed when its turn comes.
    void Invoke(Args... args) const {
        const auto entries = mState->entries;
        for (const Entry& entry : entries)
            if (Subscribed(entry.id)) (*entry.callback)(args...);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Callback> callback;
    };
    struct State {
        std::vector<Entry> entries;
        int nextId = 0;
    };
    bool Subscribed(int id) const {
        for (const Entry& entry : mState->entries)
            if (entry.id == id) return true;
        return false;
    }
    std::shared_ptr<State> mState = std::make_shared<State>();
};
