/*
 * Pins how the event manager registers, dispatches and removes handlers, which are filed by string
 * tag and by target address. Removal only marks an entry: a dispatch skips it at once, and
 * Update() later purges it from both indexes. A dispatch walks a tag's entries from last to first,
 * so expected journals read in reverse order of registration. The fixture gives each test a fresh
 * manager and one journal that the listeners append to, which shows who ran and when.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/event/QBEventManager.h"

namespace {

using Quenby::QBArgs;
using Quenby::QBEventHandler;
using Quenby::QBEventManager;

// Every handler call lands in one shared journal as "name:tag".
struct Listener {
    std::string name;
    std::vector<std::string>* journal = nullptr;
    QBEventManager* manager = nullptr;

    void OnEvent(const std::string& tag, const QBArgs&) { journal->push_back(name + ":" + tag); }
    // The "-other" suffix lets the journal show which of two methods an entry kept.
    void OnOther(const std::string& tag, const QBArgs&) { journal->push_back(name + "-other:" + tag); }
    void RemoveSelf(const std::string& tag, const QBArgs&) {
        journal->push_back(name + ":" + tag);
        // Marks the entry the dispatch is standing on. It is found by tag and target, so the
        // listener must have been registered with itself as target.
        manager->RemoveEvent(tag, this);
    }
    // Binds the listener's address, so the listener must stay in place and alive while its entry
    // can still be dispatched.
    QBEventHandler Handler() { return {this, &Listener::OnEvent}; }
};

class QBEventManagerTest : public ::testing::Test {
  protected:
    Listener Make(std::string name) { return Listener{std::move(name), &journal, &manager}; }
    // Leaves the journal empty, so the next check sees only later calls.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    QBEventManager manager;
    std::vector<std::string> journal;
};

TEST_F(QBEventManagerTest, HandlersRunInReverseRegistrationOrderWithTheSameArguments) {
    // Keeps addresses, not copies, to show that the handler receives the caller's own argument
    // object.
    std::vector<const QBArgs*> seen;
    int anchor = 0;
    manager.AddEvent(
        "X", {&anchor, "first", [&](const std::string&, const QBArgs& a) { seen.push_back(&a); }}, &anchor);
    Listener a = Make("A");
    Listener b = Make("B");
    manager.AddEvent("X", a.Handler(), &a);
    manager.AddEvent("X", b.Handler(), &b);
    manager.AddEvent("Y", a.Handler(), &a);

    const QBArgs args{true, 3, "text"};
    manager.ExecuteEvent("X", args);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"B:X", "A:X"}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], &args);

    // A tag that was never registered is silently ignored.
    manager.ExecuteEvent("nobody", args);
    EXPECT_TRUE(journal.empty());
}

TEST_F(QBEventManagerTest, ATargetKeepsItsFirstHandlerForATag) {
    Listener a = Make("A");
    manager.AddEvent("X", {&a, &Listener::OnEvent}, &a);
    manager.AddEvent("X", {&a, &Listener::OnOther}, &a);
    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A:X"}));
    EXPECT_EQ(manager.TagMaps().at("X").size(), 1u);
}

TEST_F(QBEventManagerTest, AHandlerRemovingItselfStillLetsTheOthersRunAndIsSkippedNextTime) {
    Listener a = Make("A");
    Listener self = Make("Self");
    Listener c = Make("C");
    manager.AddEvent("X", a.Handler(), &a);
    manager.AddEvent("X", {&self, &Listener::RemoveSelf}, &self);
    manager.AddEvent("X", c.Handler(), &c);

    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"C:X", "Self:X", "A:X"}));
    // No Update() came in between, so the entry is still listed and its mark alone keeps it from
    // running.
    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"C:X", "A:X"}));
}

TEST_F(QBEventManagerTest, DuringADispatchRemovedHandlersAreSkippedAndAddedOnesWaitForTheNext) {
    Listener a = Make("A");
    Listener late = Make("Late");
    int owner = 0;
    manager.AddEvent("X", a.Handler(), &a);
    manager.AddEvent("X",
                     {&owner, "remover",
                      [&](const std::string&, const QBArgs&) {
                          journal.push_back("remover");
                          manager.RemoveEvent("X", &a);
                          manager.AddEvent("X", late.Handler(), &late);
                      }},
                     &owner);

    // The list is A, remover. The walk starts at remover, which marks A and appends Late behind
    // the starting point: A is skipped and Late is not reached.
    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"remover"}));
    // Now Late, at the end, runs first. The repeated calls in remover change nothing: A is already
    // marked and Late already registered.
    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Late:X", "remover"}));
}

TEST_F(QBEventManagerTest, AddingAgainBeforeThePurgeRevivesTheFirstHandler) {
    Listener a = Make("A");
    manager.AddEvent("X", {&a, &Listener::OnEvent}, &a);
    manager.RemoveEvent("X", &a);
    EXPECT_EQ(manager.RemoveList().size(), 1u);
    // Adding again clears the mark on the old entry, and the handler registered first stays, hence
    // "A:X" below and not "A-other:X".
    manager.AddEvent("X", {&a, &Listener::OnOther}, &a);
    EXPECT_TRUE(manager.RemoveList().empty());

    // The revived entry has left the remove list, so this purge must not take it.
    manager.Update();
    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A:X"}));
}

// A destroyed target's entries stay marked (the game never purges); a new object of another type
// at the same address must get its own handler, not the dead object's.
TEST_F(QBEventManagerTest, ANewObjectAtADestroyedTargetsAddressGetsItsOwnHandler) {
    struct Stranger {
        std::vector<std::string>* journal = nullptr;
        void OnEvent(const std::string& tag, const QBArgs&) { journal->push_back("stranger:" + tag); }
    };
    // Large and aligned enough for both types, so both placement news return the same address.
    // Plain bytes destroy nothing, hence the explicit destructor calls.
    alignas(Listener) alignas(Stranger) unsigned char storage[std::max(sizeof(Listener), sizeof(Stranger))];
    auto* dead = new (storage) Listener(Make("Dead"));
    manager.AddEvent("X", dead->Handler(), dead);
    // Marking comes before the destructor; an unmarked entry would let a dispatch call a dead
    // object.
    manager.RemoveAllEvent(dead);
    dead->~Listener();

    auto* stranger = new (storage) Stranger{&journal};
    // The address matches the dead listener's entry. Clearing the mark but keeping the old handler
    // would run Listener::OnEvent on a Stranger.
    manager.AddEvent("X", {stranger, &Stranger::OnEvent}, stranger);
    EXPECT_TRUE(manager.RemoveList().empty());
    EXPECT_EQ(manager.TagMaps().at("X").size(), 1u) << "the marked entry is revived, not doubled";
    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"stranger:X"}));
    stranger->~Stranger();
}

TEST_F(QBEventManagerTest, AddingAgainAfterThePurgeMakesAFreshEntryWithTheNewHandler) {
    Listener a = Make("A");
    manager.AddEvent("X", {&a, &Listener::OnEvent}, &a);
    manager.RemoveEvent("X", &a);
    manager.Update();
    // The purge drops a target that has no entries left, but the tag keeps its list, now empty.
    EXPECT_FALSE(manager.TargetMaps().contains(&a));
    EXPECT_TRUE(manager.TagMaps().at("X").empty());

    manager.AddEvent("X", {&a, &Listener::OnOther}, &a);
    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A-other:X"}));
}

TEST_F(QBEventManagerTest, PurgeSwapsTheLastEntryIntoTheRemovedPlace) {
    Listener a = Make("A");
    Listener b = Make("B");
    Listener c = Make("C");
    for (Listener* l : {&a, &b, &c}) manager.AddEvent("X", l->Handler(), l);
    manager.RemoveEvent("X", &a);
    // A, B, C becomes C, B: the last entry fills the gap at index 0. Registration order is
    // therefore lost after a purge, and the reverse walk gives B, then C.
    manager.Update();

    const auto& list = manager.TagMaps().at("X");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->target, &c);
    EXPECT_EQ(list[1]->target, &b);
    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"B:X", "C:X"}));
}

TEST_F(QBEventManagerTest, RemoveAllEventSilencesOneTargetUnderEveryTag) {
    Listener a = Make("A");
    Listener b = Make("B");
    for (const char* tag : {"X", "Y"}) {
        manager.AddEvent(tag, a.Handler(), &a);
        manager.AddEvent(tag, b.Handler(), &b);
    }
    manager.RemoveAllEvent(&a);
    manager.ExecuteEvent("X", {});
    manager.ExecuteEvent("Y", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"B:X", "B:Y"}));

    manager.Update();
    EXPECT_FALSE(manager.TargetMaps().contains(&a));
    // One entry for each of the two tags; purging the other target must not touch them.
    EXPECT_EQ(manager.TargetMaps().at(&b).size(), 2u);
    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"B:X"}));
}

TEST_F(QBEventManagerTest, RemovingWhatIsNotRegisteredChangesNothing) {
    Listener a = Make("A");
    manager.AddEvent("X", a.Handler(), &a);
    int stranger = 0;
    // Three kinds of miss: a known target under an unknown tag, an unknown target under a known
    // tag, and an unknown target everywhere. None may leave a mark for the next purge.
    manager.RemoveEvent("Y", &a);
    manager.RemoveEvent("X", &stranger);
    manager.RemoveAllEvent(&stranger);
    EXPECT_TRUE(manager.RemoveList().empty());
    manager.Update();
    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A:X"}));
}

TEST_F(QBEventManagerTest, ANullTargetIsRefusedAndLogged) {
    engine::LogCapture log;
    Listener a = Make("A");
    // The handler has a valid owner; the refusal concerns the separate target argument. The tag
    // must not be created either.
    manager.AddEvent("X", a.Handler(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "target is null"));
    EXPECT_FALSE(manager.TagMaps().contains("X"));
}

TEST_F(QBEventManagerTest, APurgeAskedForInsideADispatchWaitsUntilItEnds) {
    Listener a = Make("A");
    Listener b = Make("B");
    int owner = 0;
    manager.AddEvent("X", a.Handler(), &a);
    manager.AddEvent("X", b.Handler(), &b);
    manager.AddEvent("X",
                     {&owner, "purger",
                      [&](const std::string&, const QBArgs&) {
                          manager.RemoveEvent("X", &b);
                          manager.Update();
                      }},
                     &owner);
    // The purger was added last, so it runs first, marks B and calls Update(). Purging then would
    // move entries under the running walk, so B is only skipped and stays in the remove list until
    // the Update() after the dispatch cuts three entries to two.
    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A:X"}));
    EXPECT_EQ(manager.RemoveList().size(), 1u);
    manager.Update();
    EXPECT_TRUE(manager.RemoveList().empty());
    EXPECT_EQ(manager.TagMaps().at("X").size(), 2u);
}

TEST_F(QBEventManagerTest, AThrowingHandlerEndsTheDispatchButNotTheManager) {
    Listener a = Make("A");
    Listener b = Make("B");
    int owner = 0;
    manager.AddEvent("X", a.Handler(), &a);
    manager.AddEvent(
        "X", {&owner, "thrower", [](const std::string&, const QBArgs&) { throw std::runtime_error("x"); }},
        &owner);
    manager.AddEvent("X", b.Handler(), &b);
    // The walk goes B, thrower, A: B has run, the exception reaches the caller and A is not
    // called.
    EXPECT_THROW(manager.ExecuteEvent("X", {}), std::runtime_error);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"B:X"}));

    manager.RemoveEvent("X", &owner);
    // This purge works only if the manager no longer thinks it is dispatching. Were that state
    // left set by the exception, the removal would be put off again and the remove list would stay
    // filled.
    manager.Update();
    EXPECT_TRUE(manager.RemoveList().empty());
    manager.ExecuteEvent("X", {});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"B:X", "A:X"}));
}

}  // namespace
