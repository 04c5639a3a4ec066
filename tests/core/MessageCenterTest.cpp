/*
 * Delivery through MessageCenter is pinned down: its order, duplicates, nested sends, and
 * observers that come or go during a dispatch. Listeners write what they hear into one shared
 * list, and the tests compare that list with the exact sequence expected. The center is a
 * singleton holding plain pointers to listeners that live on a test's stack, so it is initialized
 * again before each test.
 */
#include <functional>

#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "tests/core/CoreFixture.h"

namespace {

std::vector<std::string> heard;

// An observer of a fixed list of identifiers that writes "<name>:<id>" for each message and may act on it.
class Listener : public IObserver {
public:
    Listener(std::string name, std::optional<std::vector<std::uint32_t>> ids) : mName(std::move(name)), mIds(std::move(ids)) {}
    std::function<void(std::uint32_t)> act;
    int registered = 0, removed = 0;

    void OnRegister() override { ++registered; }
    void OnRemove() override { ++removed; }
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override { return mIds; }
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override {
        // The entry is written before act runs, so messages that act sends appear after the one
        // that caused them.
        heard.push_back(mName + ":" + std::to_string(msgID));
        if (act) act(msgID);
    }

private:
    std::string mName;
    std::optional<std::vector<std::uint32_t>> mIds;
};

constexpr std::uint32_t kMerge = MessageID::GAME_COMPOSE_BLOCKWIN;
constexpr std::uint32_t kScore = MessageID::UI_GAME_ADDSCORE;

class MessageCenterTest : public ::testing::Test {
protected:
    // Initialize drops the observers that an earlier test left registered; those objects are
    // already destroyed and must not be called.
    void SetUp() override {
        heard.clear();
        center.Initialize();
    }
    MessageCenter& center = *MessageCenter::Instance();
};

}  // namespace

TEST_F(MessageCenterTest, ObserversHearTheirIdentifiersInRegistrationOrder) {
    Listener a("a", std::vector<std::uint32_t>{kMerge, kScore}), b("b", std::vector<std::uint32_t>{kMerge});
    center.RegisterObserver(&a);
    center.RegisterObserver(&b);
    center.SendNotification(kMerge, {std::any(3)});
    center.SendNotification(kScore);
    // Nobody listens for this identifier, so the send passes without an entry in the list.
    center.SendNotification(MessageID::GAME_OVER);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:65538", "b:65538", "a:131079"}));
    EXPECT_EQ(a.registered, 1);
}

TEST_F(MessageCenterTest, DuplicatesAreDeliveredAsOftenAsTheyAreListedAndRemovedOneAtATime) {
    Listener twice("twice", std::vector<std::uint32_t>{kMerge, kMerge});
    center.RegisterObserver(&twice);
    center.SendNotification(kMerge);
    EXPECT_EQ(heard.size(), 2u) << "listed twice, heard twice";

    Listener once("once", std::vector<std::uint32_t>{kMerge});
    center.RegisterObserver(&once);
    center.RegisterObserver(&once);
    // A removal takes away one entry for each listed identifier. One of the two registrations of
    // "once" therefore stays, and a single call further down is enough to clear both entries of
    // "twice".
    center.RemoveObserver(&once);
    heard.clear();
    center.SendNotification(kMerge);
    EXPECT_EQ(heard, (std::vector<std::string>{"twice:65538", "twice:65538", "once:65538"}));
    EXPECT_EQ(once.removed, 1);

    center.RemoveObserver(&twice);
    center.RemoveObserver(&once);
    EXPECT_EQ(center.ObserverCount(kMerge), 0u) << "an emptied list is dropped";
}

TEST_F(MessageCenterTest, ANestedPostIsDispatchedWholeBeforeTheOuterOneGoesOn) {
    Listener first("first", std::vector<std::uint32_t>{kMerge}), second("second", std::vector<std::uint32_t>{kMerge});
    Listener scorer("scorer", std::vector<std::uint32_t>{kScore});
    // The send happens inside the handler, so "scorer" is served before the outer dispatch reaches
    // "second".
    first.act = [&](std::uint32_t) { center.SendNotification(kScore); };
    center.RegisterObserver(&first);
    center.RegisterObserver(&second);
    center.RegisterObserver(&scorer);
    center.SendNotification(kMerge);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:65538", "scorer:131079", "second:65538"}));
}

// The dispatch walks the live list by position, and its end moves as observers are added. Both
// results below follow from that, so iterating over a copy would change them.
TEST_F(MessageCenterTest, AnObserverAddedDuringADispatchIsCalledInItAndARemovalShiftsTheRest) {
    Listener late("late", std::vector<std::uint32_t>{kMerge});
    Listener adder("adder", std::vector<std::uint32_t>{kMerge});
    adder.act = [&](std::uint32_t) {
        // Without this check each later message would register the late observer once more.
        if (late.registered == 0) center.RegisterObserver(&late);
    };
    center.RegisterObserver(&adder);
    center.SendNotification(kMerge);
    EXPECT_EQ(heard, (std::vector<std::string>{"adder:65538", "late:65538"}));

    // The first observer removes itself: the next one moves into its place and is skipped this time.
    center.Initialize();
    heard.clear();
    Listener quitter("quitter", std::vector<std::uint32_t>{kMerge}), skipped("skipped", std::vector<std::uint32_t>{kMerge}),
        third("third", std::vector<std::uint32_t>{kMerge});
    quitter.act = [&](std::uint32_t) { center.RemoveObserver(&quitter); };
    center.RegisterObserver(&quitter);
    center.RegisterObserver(&skipped);
    center.RegisterObserver(&third);
    // The quitter stands at position 0. Once it is gone, "skipped" moves to 0 and "third" to 1,
    // and the dispatch goes on at 1.
    center.SendNotification(kMerge);
    EXPECT_EQ(heard, (std::vector<std::string>{"quitter:65538", "third:65538"}));
}

// An observer that returns no list at all is passed over before its OnRegister or OnRemove is
// called.
TEST_F(MessageCenterTest, AnObserverWithoutIdentifiersIsNeitherRegisteredNorRemoved) {
    Listener silent("silent", std::nullopt);
    center.RegisterObserver(&silent);
    center.RemoveObserver(&silent);
    EXPECT_EQ(silent.registered, 0);
    EXPECT_EQ(silent.removed, 0);
    center.SendNotification(MessageID::UI_TEST_CHANGE_NAME);
    EXPECT_TRUE(heard.empty());
}
