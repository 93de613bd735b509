/*
 * Tests the queue that runs sequenced items one at a time. The item at the head runs while the
 * others wait by priority, and the head's own report through StartNext removes it and starts the
 * next. Test items write their steps to a journal owned by the fixture, so a test can check both
 * the order of steps and what is still queued. Starting needs no frame: the journal is read
 * directly after an item is queued.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/display/sequence_display.h"
#include "foundation/display/sequence_manager.h"
#include "foundation/foundation_fixture.h"

namespace Samples {

/// A queued item that notes its steps in a shared journal; it reports its end when told to.
class Stage : public Engine::Component, public Ostrello::ISequenced {
public:
    static void Describe(Engine::TypeBuilder<Stage>&) {}

    int Priority() const override { return priority; }
    // Never complete by itself, so a stage leaves the head through a call to StartNext and in no
    // other way here.
    bool Complete() const override { return false; }
    void BeforeTask() override { journal->push_back("before " + GetSceneObject().name); }
    void SkipTask() override {}
    Engine::Routine StartTask() override {
        journal->push_back("start " + GetSceneObject().name);
        // Reports from inside its own start, so the manager is entered again before its call to
        // start this item has returned.
        if (endAtOnce) Ostrello::SequenceManager::Instance()->StartNext(*this);
        co_return;
    }

    int priority = 0;
    bool endAtOnce = false;
    // Dereferenced unchecked in both steps, so it has to be set before the item is queued; Item()
    // does that.
    std::vector<std::string>* journal = nullptr;
};

}  // namespace Samples

namespace {

using Ostrello::SequenceManager;
using Samples::Stage;

class SequenceTest : public Testing::FoundationTest {
protected:
    SequenceTest() { Engine::TypeRegistry::Add<Stage, Engine::Component>("Stage"); }

    Stage& Item(const std::string& name, int priority = 0) {
        Stage& item = Create(name).AddComponent<Stage>();
        item.priority = priority;
        item.journal = &journal_;
        return item;
    }
    // Joins the names from head to tail, which is why most items have one-letter names. The cast
    // throws if something other than a Stage is queued.
    static std::string Order() {
        std::string names;
        for (const auto& item : SequenceManager::Instance()->Items())
            names += dynamic_cast<Stage&>(*item).GetSceneObject().name;
        return names;
    }
    static void Queue(Stage& item) { SequenceManager::Instance()->Queue(item); }

    std::vector<std::string> journal_;
};

TEST_F(SequenceTest, WaitingItemsKeepDescendingPriorityAndArrivalOrderBehindTheHead) {
    Stage& a = Item("A");
    Queue(a);
    EXPECT_EQ(journal_, (std::vector<std::string>{"before A", "start A"}));
    // D has the same priority as B, so it goes behind B but ahead of C.
    Queue(Item("B", 2));
    Queue(Item("C", 1));
    Queue(Item("D", 2));
    EXPECT_EQ(Order(), "ABDC");
    // E outranks everything waiting, yet it stays behind A, which is already running although its
    // priority is 0.
    Queue(Item("E", 5));
    EXPECT_EQ(Order(), "AEBDC");
    // F and H (1) line up behind C in order of arrival. H arrives after G but passes it, as G has
    // -3.
    Queue(Item("F", 1));
    Queue(Item("G", -3));
    Queue(Item("H", 1));
    EXPECT_EQ(Order(), "AEBDCFHG");
    EXPECT_EQ(journal_.size(), 2u);  // nothing but the head has started
}

TEST_F(SequenceTest, OnlyTheHeadsReportStartsTheNextItem) {
    Stage& a = Item("A");
    Stage& b = Item("B");
    Queue(a);
    Queue(a);  // the running head: ignored
    Queue(b);
    Queue(b);  // waiting: runs twice
    EXPECT_EQ(Order(), "ABB");

    SequenceManager::Instance()->StartNext(b);  // not the head: ignored
    EXPECT_EQ(Order(), "ABB");
    EXPECT_EQ(journal_.size(), 2u);

    // A's report starts the first B. The next report ends that one and starts the second, and the
    // last leaves the queue empty.
    SequenceManager::Instance()->StartNext(a);
    SequenceManager::Instance()->StartNext(b);
    SequenceManager::Instance()->StartNext(b);
    EXPECT_EQ(journal_, (std::vector<std::string>{"before A", "start A", "before B", "start B", "before B",
                                                  "start B"}));
    EXPECT_TRUE(SequenceManager::Instance()->Items().empty());
    SequenceManager::Instance()->StartNext(b);  // idle: nothing
    EXPECT_EQ(journal_.size(), 6u);
}

TEST_F(SequenceTest, AnItemEndingInsideItsStartAndOneDestroyedWhileWaitingAreBothPassed) {
    Stage& a = Item("A");
    Stage& b = Item("B");
    Stage& gone = Item("Gone");
    Queue(a);
    Queue(gone);
    Queue(b);
    b.endAtOnce = true;
    // The queue still lists this item when its object goes away, so the manager must notice that
    // on reaching it.
    Engine::World::Current().DestroyImmediate(gone.GetSceneObject());
    // One report clears the whole queue: Gone is passed without a journal line, then B starts and
    // ends within its own start.
    SequenceManager::Instance()->StartNext(a);
    EXPECT_EQ(journal_, (std::vector<std::string>{"before A", "start A", "before B", "start B"}));
    EXPECT_TRUE(SequenceManager::Instance()->Items().empty());
}

TEST_F(SequenceTest, ASequenceDisplayShowsAndCompletesAfterItsShowTime) {
    Engine::SceneObject& object = Create("Card");
    auto& card = object.AddComponent<Ostrello::SequenceDisplay>();
    card.showTime = 1;
    Step();  // its first frame
    card.BeforeTask();
    EXPECT_FALSE(object.ActiveSelf());

    // A leftover from an earlier run, in effect: queuing the card has to reset it, or the card
    // would count as finished before being shown.
    card.SetComplete(true);
    SequenceManager::Instance()->Queue(card);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(card.Complete());
    // Nine steps of 0.1 stay below the show time of 1; two more bring it to 1.1.
    Step(9, 0.1);
    EXPECT_FALSE(card.Complete());
    Step(2, 0.1);
    EXPECT_TRUE(card.Complete());
    EXPECT_TRUE(object.ActiveSelf());                            // hiding is the runner's
    EXPECT_EQ(SequenceManager::Instance()->Items().size(), 1u);  // it never reports to the queue
}

}  // namespace
