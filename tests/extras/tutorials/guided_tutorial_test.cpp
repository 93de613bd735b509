#include <cmath>
#include <string>
#include <vector>

#include "tutorial_fixture.h"

#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "extras/onboarding/tutorial_event.h"
#include "foundation/application/persistent_data.h"
#include "foundation/popups/popup.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Ostrello::PersistentData::GetInt;

class GuidedTutorial : public Testing::TutorialTest {
protected:
    bool Active(const std::string& overlayPath) const { return Overlay(overlayPath).ActiveInHierarchy(); }
    std::string PopupText() const {
        return Overlay("Frame/Popup/Message").GetComponent<Engine::Text>()->text;
    }
    bool RowLaidOut(const std::string& row) const {
        return Element(row).GetComponent<Engine::LayoutGroup>()->Enabled();
    }
    Vector3 At(const std::string& name) const { return Element(name).GetTransform().Position(); }

    /// Does what the shown step asks of the player: presses the continue button when it shows,
    /// else the lifted element. False when nothing asks.
    bool Advance() {
        Step(3);
        if (Active("Frame/Popup/Continue")) {
            Vector3 at = Overlay("Frame/Popup/Continue").GetTransform().Position();
            TapPixels({at.x, at.y});
            return true;
        }
        for (const char* name : {"Plant", "Tip", "Water", "Fertilizer"}) {
            if (Lifted(name)) {
                Tap(name);
                return true;
            }
        }
        return false;
    }
    /// Plays the chain from its first key to its end.
    int Finish() {
        manager_->ShowTutorial("plant");
        int presses = 0;
        while (keys_.completed.empty() && presses < 12 && Advance()) ++presses;
        Step(3);
        return presses;
    }
};

TEST_F(GuidedTutorial, AChainLiftsEachStepAboveTheDimmingAndOnlyTheLiftedElementAnswers) {
    Load();
    int lovePresses = 0;
    Element("Love").GetComponent<Engine::Button>()->onClick.AddListener([&lovePresses] { ++lovePresses; });
    EXPECT_FALSE(Element("Plant").ActiveSelf());  // hidden until its step
    EXPECT_FALSE(Active("Blocker"));
    const Vector3 plantAt = At("Plant");

    manager_->ShowTutorial("plant");
    EXPECT_TRUE(Active("Blocker"));
    EXPECT_TRUE(Element("Plant").ActiveSelf());
    EXPECT_FALSE(Lifted("Plant"));  // layouts settle first
    Step(2);
    EXPECT_TRUE(Lifted("Plant"));
    EXPECT_EQ(At("Plant"), plantAt);  // lifted in place
    EXPECT_TRUE(Active("Frame/Arrow"));
    EXPECT_TRUE(Active("Frame/Popup"));
    EXPECT_EQ(PopupText(), "Plant your seed");
    EXPECT_FALSE(Active("Frame/Popup/Continue"));

    Tap("Love");  // covered by the blocker
    EXPECT_EQ(lovePresses, 0);
    Tap("Plant");
    EXPECT_FALSE(Lifted("Plant"));
    EXPECT_EQ(Element("Plant").Parent(), screen_);
    EXPECT_EQ(GetInt("plant"), 1);

    // A step without a button of its own waits for the continue button.
    Step(3);
    EXPECT_TRUE(Lifted("Tip"));
    EXPECT_EQ(PopupText(), "A tip");
    ASSERT_TRUE(Active("Frame/Popup/Continue"));
    EXPECT_TRUE(Advance());
    EXPECT_EQ(GetInt("tip"), 1);

    Step(3);
    EXPECT_TRUE(Lifted("Water"));
    EXPECT_FALSE(RowLaidOut("Row"));  // while a child is lifted out of it
    EXPECT_TRUE(Advance());
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        EXPECT_TRUE(keys_.completed.empty());
        EXPECT_TRUE(Advance());  // fertilizer wants three presses
    }
    EXPECT_EQ(keys_.completed, std::vector<std::string>{"fertilizerCompleted"});
    EXPECT_EQ(keys_.shown, (std::vector<std::string>{"plant", "tip", "water", "fertilizer", ""}));
    EXPECT_FALSE(Active("Blocker"));
    EXPECT_FALSE(Active("Frame/Arrow"));
    EXPECT_EQ(RowOrder(), "Water Fertilizer Love");
    EXPECT_TRUE(RowLaidOut("Row"));
    EXPECT_EQ(GetInt("fertilizer"), 1);
}

// Quitting after any number of presses and starting the chain again still lets the player finish:
// steps done before the quit are skipped, the one that was showing shows again.
TEST_F(GuidedTutorial, QuittingAtAnyStepStillLetsThePlayerFinish) {
    Load();
    const int fullChain = Finish();
    ASSERT_EQ(keys_.completed, std::vector<std::string>{"fertilizerCompleted"});
    for (int quitAfter = 0; quitAfter < fullChain; ++quitAfter) {
        SCOPED_TRACE(quitAfter);
        Ostrello::PersistentData::DeleteAll();
        Restart();
        manager_->ShowTutorial("plant");
        for (int press = 0; press < quitAfter; ++press) ASSERT_TRUE(Advance());
        Restart();
        EXPECT_EQ(Element("Plant").ActiveSelf(), quitAfter > 0);  // shown at once once its step is done
        const int presses = Finish();
        EXPECT_EQ(keys_.completed, std::vector<std::string>{"fertilizerCompleted"});
        EXPECT_LE(presses, fullChain - quitAfter + 2);  // the press cut off by the quit counts again
        EXPECT_FALSE(Active("Blocker"));
        EXPECT_EQ(RowOrder(), "Water Fertilizer Love");
    }
}

TEST_F(GuidedTutorial, DoneStepsAndSeriesAreSkipped) {
    Load();
    Guide("Water").tutorialSeriesPrefsKey = "nutrients";
    manager_->CompleteTutorial("nutrients");
    manager_->ShowTutorial("water");
    EXPECT_EQ(keys_.shown, (std::vector<std::string>{"water", "fertilizer"}));
    Step(3);
    EXPECT_FALSE(Lifted("Water"));
    EXPECT_TRUE(Lifted("Fertilizer"));
}

// Showing the key again while its element is lifted lays the step out again; the element keeps
// the place it came from and answers each press once.
TEST_F(GuidedTutorial, AKeyShownAgainLaysItsLiftedStepOutAgain) {
    Load();
    manager_->ShowTutorial("water");
    Step(3);
    ASSERT_TRUE(Lifted("Water"));
    manager_->ShowTutorial("water");
    EXPECT_FALSE(Active("Frame/Arrow"));
    Step(3);
    EXPECT_TRUE(Active("Frame/Arrow"));
    EXPECT_EQ(Guide("Water").originalParent.Get(), &Element("Row").GetTransform());
    EXPECT_EQ(Guide("Water").originalSiblingIndex, 0);
    Tap("Water");
    EXPECT_EQ(keys_.shown, (std::vector<std::string>{"water", "water", "fertilizer"}));
}

// Elements lifted together from one parent go back in the order they had, whichever returns first.
TEST_F(GuidedTutorial, SiblingsLiftedTogetherGoBackInTheirOrder) {
    Load(Testing::TutorialScreen(R"(  - name: Pair
    components: [RectTransform: {anchoredPosition: [0, 700], sizeDelta: [900, 150]}, HorizontalLayoutGroup: {}]
    children:
      - {name: A, components: [RectTransform: {}, Image: {}, Button: {}, TutorialButton: {button: ., tutorialKey: pair}]}
      - {name: B, components: [RectTransform: {}, Image: {}]}
      - {name: C, components: [RectTransform: {}, Image: {}, Button: {}, TutorialButton: {button: ., tutorialKey: pair}]}
)"));
    for (bool lastFirst : {false, true}) {
        SCOPED_TRACE(lastFirst ? "the last goes back first" : "in order");
        Ostrello::PersistentData::DeleteKey("pair");  // done by the round before
        const Vector3 cAt = At("C");
        manager_->ShowTutorial("pair");
        Step(3);
        ASSERT_TRUE(Lifted("A"));
        ASSERT_TRUE(Lifted("C"));
        EXPECT_EQ(At("C"), cAt);
        EXPECT_FALSE(RowLaidOut("Pair"));
        if (lastFirst) Guide("C").OnShowTutorial("");
        manager_->ShowTutorial("");
        const Engine::SceneObject& pair = Element("Pair");
        ASSERT_EQ(pair.ChildCount(), 3u);
        EXPECT_EQ(pair.Child(0).name + pair.Child(1).name + pair.Child(2).name, "ABC");
        EXPECT_TRUE(RowLaidOut("Pair"));
    }
}

TEST_F(GuidedTutorial, ALiftStillWaitingIsDroppedWhenALaterKeyIsShown) {
    Load();
    const Engine::UiImage& dimming = *manager_->backgroundImage;

    // Replaced before its layouts settled: never lifted.
    manager_->ShowTutorial("water");
    Step(1);
    manager_->ShowTutorial("plant");
    Step(3);
    EXPECT_FALSE(Lifted("Water"));
    EXPECT_FALSE(Guide("Water").originalParent);
    EXPECT_TRUE(Lifted("Plant"));

    // With a delay the dimming starts clear and fades in as the element lifts...
    Guide("Water").delayBeforeHighlight = 1;
    manager_->ShowTutorial("water");
    Step(3);
    EXPECT_EQ(dimming.color, manager_->transparent);
    EXPECT_FALSE(Lifted("Water"));
    Step(30);
    EXPECT_TRUE(Lifted("Water"));
    Step(20);
    EXPECT_EQ(dimming.color, manager_->opaque);

    // ...but the step closed during the delay leaves the element where it is for good.
    manager_->ShowTutorial("");
    manager_->ShowTutorial("water");
    Step(3);
    manager_->ShowTutorial("");
    Step(60);
    EXPECT_FALSE(Lifted("Water"));
    EXPECT_EQ(RowOrder(), "Water Fertilizer Love");
    EXPECT_TRUE(RowLaidOut("Row"));
}

TEST_F(GuidedTutorial, ALiftedElementThatIsDestroyedGivesItsParentItsLayoutBack) {
    Load();
    manager_->ShowTutorial("water");
    Step(3);
    ASSERT_FALSE(RowLaidOut("Row"));
    world_->Destroy(Element("Water"));
    Step();
    EXPECT_TRUE(RowLaidOut("Row"));
}

// A step stays laid out around its element: when the window changes shape the lifted element goes
// where its own screen now puts it and the arrow and card follow it, and a card that changes size
// (its text fitted) is placed again.
TEST_F(GuidedTutorial, TheStepFollowsItsElementWhenTheScreenOrTheCardChangesSize) {
    Load();
    Engine::ScreenState& screen = Engine::Screen::State();
    const Engine::Vector2Int size = screen.size;
    struct Restore {
        Engine::ScreenState& screen;
        Engine::Vector2Int size;
        ~Restore() { screen.size = size; }
    } restore{screen, size};
    const Engine::RectTransform& arrow = *manager_->arrowTransform;
    Engine::RectTransform& popup = *manager_->popupTransform;
    // Where the arrow and card go for the element where it is now.
    const auto expectLaidOut = [&](const std::string& name) {
        const Vector3 arrowAt = arrow.LocalPosition();
        const Vector3 popupAt = popup.LocalPosition();
        manager_->SetupTutorialArrow(&Element(name).GetTransform(),
                                     GuidedTutorialManager::ArrowDirection::Auto);
        EXPECT_NEAR(glm::length(arrow.LocalPosition() - arrowAt), 0, 1e-3f);
        EXPECT_NEAR(glm::length(popup.LocalPosition() - popupAt), 0, 1e-3f);
    };
    for (const char* name : {"Water", "Plant"}) {
        SCOPED_TRACE(name);
        const std::string parent = std::string(name) == "Water" ? "Row" : "Screen";
        Engine::SceneObject& home = parent == "Row" ? Element("Row") : *screen_;
        manager_->ShowTutorial(std::string(name) == "Water" ? "water" : "plant");
        Step(3);
        ASSERT_TRUE(Lifted(name));
        const auto fromHome = [&] { return home.GetTransform().InverseTransformPoint(At(name)); };
        const Vector3 before = fromHome();

        screen.size = {1280, 720};
        Step(2);
        EXPECT_NEAR(glm::length(fromHome() - before), 0, 1e-3f);
        EXPECT_TRUE(Lifted(name));
        expectLaidOut(name);

        popup.SetSizeDelta({600, 320});
        Step(2);
        expectLaidOut(name);

        screen.size = size;
        popup.SetSizeDelta({600, 200});
        manager_->ShowTutorial("");
        Step(2);
        EXPECT_NEAR(glm::length(fromHome() - before), 0, 1e-3f);
    }
}

// The arrow lies on the line from the popup's centre to the target's, centred in the gap between
// their edges and pointing at the target; the popup stays a margin inside the 1080-unit canvas.
TEST_F(GuidedTutorial, TheArrowSitsInTheGapBetweenThePopupAndItsTarget) {
    Load();
    using Direction = GuidedTutorialManager::ArrowDirection;
    struct Case {
        Vector2 target;
        Direction direction;
        bool popupBelow;
        float popupX;
    };
    const std::vector<Case> cases = {
        {{0, 300}, Direction::Auto, true, 0},
        {{0, -300}, Direction::Auto, false, 0},
        {{-480, 300}, Direction::Auto, true, -235},  // 5 units from the left edge
        {{480, -300}, Direction::BelowPointsUp, true, 235},
        {{100, 300}, Direction::AbovePointsDown, false, 100},
    };
    Engine::SceneObject& object = manager_->tutorialParent->GetSceneObject().CreateChild("Target");
    auto& target = object.AddComponent<Engine::RectTransform>();
    target.SetSizeDelta({400, 160});
    const Engine::RectTransform& arrow = *manager_->arrowTransform;
    const Engine::RectTransform& popup = *manager_->popupTransform;
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.target.x) + ", " + std::to_string(row.target.y));
        target.SetAnchoredPosition(row.target);
        manager_->SetupTutorialArrow(&target, row.direction);
        EXPECT_TRUE(arrow.GetSceneObject().ActiveSelf());
        const Vector3 popupAt = popup.LocalPosition();
        EXPECT_EQ(popupAt.y < row.target.y, row.popupBelow);
        EXPECT_NEAR(popupAt.x, row.popupX, 1e-3f);

        const Vector3 line = target.LocalPosition() - popupAt;
        const Vector3 n = line / glm::length(line);
        const Vector3 pointing = arrow.LocalRotation() * Vector3(1, 0, 0);
        EXPECT_NEAR(glm::length(pointing - n), 0, 1e-4f);
        // Along the line, the popup's and the target's edges are half their heights over the
        // vertical share of the line from their centres.
        const float share = std::abs(n.y);
        const float tip = glm::dot(arrow.LocalPosition() - popupAt, n);
        const float tail = tip - arrow.Size().x;
        const float popupEdge = popup.Size().y / 2 / share;
        const float targetEdge = glm::length(line) - target.Size().y / 2 / share;
        EXPECT_NEAR(tail - popupEdge, targetEdge - tip, 1e-3f);
        EXPECT_GT(tail, popupEdge);
    }
}

TEST_F(GuidedTutorial, ATutorialEventPlaysWhileItsFlagIsClear) {
    Load();
    struct Case {
        bool markAsComplete;
        bool alreadyDone;
        int plays;  // of three tries
    };
    const std::vector<Case> cases = {{true, false, 1}, {false, false, 3}, {true, true, 0}, {false, true, 0}};
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.markAsComplete ? "marks" : "does not mark") +
                     (row.alreadyDone ? ", done before" : ""));
        Ostrello::PersistentData::SetInt("Seen", row.alreadyDone ? 2 : 0);
        auto& moment = Create("Moment").AddComponent<Ostrello::TutorialEvent>();
        moment.prefsKey = "Seen";
        moment.markAsComplete = row.markAsComplete;
        int plays = 0;
        moment.tutorialEvent.AddListener([&plays] { ++plays; });
        for (int i = 0; i < 3; ++i) moment.TryPlay();
        EXPECT_EQ(plays, row.plays);
        EXPECT_EQ(moment.Completed(), row.markAsComplete || row.alreadyDone);
    }
}

}  // namespace
