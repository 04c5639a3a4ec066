/*
 * Keeps the started sequences in one list and drives them frame by frame. Start runs a sequence up
 * to its first wait, later passes resume those whose wait is over, and Wake resumes a tween wait
 * from the tween's completion. All three go through Run and count their nesting in mDepth, because
 * a running sequence may start or stop others. Stopping only marks an entry; Sweep frees the
 * marked ones once the depth is back to zero.
 */
#include "engine/CoroutineRunner.h"

#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

// One started sequence. It owns the outermost coroutine but holds the object weakly, so a waiting
// sequence does not keep its object alive.
struct CoroutineRunner::Entry {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::weak_ptr<GameObject> object;
    Coroutine coroutine;
    std::uint64_t startFrame = 0;
    bool stopped = false;
    bool running = false;

    // Follows the child links to the innermost sequence, the one to resume and whose promise holds
    // the current wait.
    Coroutine::Handle Leaf() const {
        Coroutine::Handle leaf = coroutine.handle();
        while (leaf && leaf.promise().child) leaf = leaf.promise().child;
        return leaf;
    }
    bool OwnerAlive() const {
        auto locked = object.lock();
        return locked && !locked->destroyed() && locked->activeInHierarchy();
    }
};

namespace {
// The component whose sequence is running now, while one is (sequences may start others).
const Component* gRunningOwner = nullptr;
}  // namespace

CoroutineRunner::CoroutineRunner() = default;
CoroutineRunner::~CoroutineRunner() = default;

CoroutineRunner& CoroutineRunner::Instance() { return World::Current().coroutines; }

const Component* CoroutineRunner::RunningOwner() { return gRunningOwner; }

CoroutineHandle CoroutineRunner::Start(Component* owner, Coroutine coroutine) {
    // An empty or finished coroutine, or an owner without an object, yields a handle with id 0,
    // which tests false.
    if (coroutine.done() || !owner || !owner->gameObject()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = mNextId++;
    entry->owner = owner;
    entry->object = owner->gameObject()->weak();
    entry->coroutine = std::move(coroutine);
    entry->startFrame = Time::frameCount();
    // Entries live on the heap, so this pointer holds even when the sequence starts others and the
    // vector grows.
    Entry* raw = entry.get();
    mEntries.push_back(std::move(entry));
    // Like any call, a started sequence runs at once up to its first wait.
    ++mDepth;
    Run(*raw, raw->coroutine.handle());
    --mDepth;
    // Copied before Sweep, which may free an entry that has already ended.
    const CoroutineHandle handle{raw->id};
    Sweep();
    return handle;
}

void CoroutineRunner::Run(Entry& entry, Coroutine::Handle leaf) {
    entry.running = true;
    // Saved and put back because a sequence may start another while it runs, which nests this
    // call.
    const Component* outer = std::exchange(gRunningOwner, entry.owner);
    leaf.resume();
    gRunningOwner = outer;
    entry.running = false;
    // Tests the outermost sequence: a nested one that ends hands control to its parent within the
    // same resume.
    if (entry.coroutine.done()) entry.stopped = true;
}

void CoroutineRunner::Sweep() {
    if (mDepth == 0) std::erase_if(mEntries, [](const auto& e) { return e->stopped && !e->running; });
}

void CoroutineRunner::Wake(Coroutine::Handle leaf, std::uint64_t token) {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        Entry& entry = *mEntries[i];
        // Compares handles before the promise is read, since the tween's callback may outlive the
        // frame that leaf points to.
        if (entry.stopped || entry.running || entry.Leaf() != leaf) continue;
        const CoroutineWait& wait = leaf.promise().wait;
        if (wait.kind != CoroutineWait::Kind::Tween || wait.frame != token) return;
        if (!entry.OwnerAlive()) {
            entry.stopped = true;
            return;
        }
        ++mDepth;
        Run(entry, leaf);
        --mDepth;
        Sweep();
        return;
    }
}

void CoroutineRunner::Stop(CoroutineHandle handle) {
    for (auto& entry : mEntries)
        if (entry->id == handle.id) entry->stopped = true;
}

void CoroutineRunner::StopAll(const Component* owner) {
    for (auto& entry : mEntries)
        if (entry->owner == owner) entry->stopped = true;
}

bool CoroutineRunner::Ready(const CoroutineWait& wait, bool endOfFrame) {
    using Kind = CoroutineWait::Kind;
    if (endOfFrame) return wait.kind == Kind::EndOfFrame;
    switch (wait.kind) {
        case Kind::NextFrame: return true;
        case Kind::Seconds: return Time::time() >= wait.until;
        case Kind::RealSeconds: return Time::unscaledTime() >= wait.until;
        case Kind::Frames:
        case Kind::InputFrame: return Time::frameCount() >= wait.frame;
        case Kind::EndOfFrame: return false;
        case Kind::Until: return !wait.condition || wait.condition();
        case Kind::Tween: return false;
    }
    return true;
}

void CoroutineRunner::ResumePass(bool endOfFrame) {
    ++mDepth;
    // Sequences started during this pass wait for the next one: take the count once.
    const std::size_t count = mEntries.size();
    // Uses an index, not an iterator, since a resumed sequence can add entries and move the
    // vector's storage.
    for (std::size_t i = 0; i < count && i < mEntries.size(); ++i) {
        Entry* entry = mEntries[i].get();
        if (entry->stopped) continue;
        if (!entry->OwnerAlive()) {
            entry->stopped = true;
            continue;
        }
        // A sequence started this frame has already run once; it resumes from the next frame on.
        if (!endOfFrame && entry->startFrame == Time::frameCount()) continue;
        Coroutine::Handle leaf = entry->Leaf();
        if (!leaf || !Ready(leaf.promise().wait, endOfFrame)) continue;
        Run(*entry, leaf);
    }
    --mDepth;
    Sweep();
}

void CoroutineRunner::Resume() { ResumePass(false); }
void CoroutineRunner::ResumeEndOfFrame() { ResumePass(true); }

void CoroutineRunner::Clear() {
    // Inside a pass or a running sequence, entries are only marked, because erasing them would
    // destroy frames still in use.
    if (mDepth == 0) mEntries.clear();
    else
        for (auto& entry : mEntries) entry->stopped = true;
}

void CoroutineRunner::AddUpcoming(Upcoming& upcoming) const {
    using Kind = CoroutineWait::Kind;
    for (const auto& entry : mEntries) {
        if (entry->stopped) continue;
        const Coroutine::Handle leaf = entry->Leaf();
        if (!leaf) continue;
        const CoroutineWait& wait = leaf.promise().wait;
        // A frame count, condition or end-of-frame wait reaches the last branch and asks for the
        // next frame, however many are left.
        if (wait.kind == Kind::Seconds) upcoming.Due(wait.until);
        else if (wait.kind == Kind::RealSeconds) upcoming.DueReal(wait.until);
        // A tween wait asks for no frames of its own: the tween it waits for does.
        else if (wait.kind != Kind::InputFrame && wait.kind != Kind::Tween) upcoming.nextFrame = true;
    }
}

std::size_t CoroutineRunner::count() const {
    std::size_t live = 0;
    for (const auto& entry : mEntries) live += entry->stopped ? 0 : 1;
    return live;
}

}  // namespace engine
