#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawner.h"
#include "animals/visitors/animal_controller.h"
#include "engine/content/content_library.h"
#include "engine/graphics/camera.h"
#include "engine/input/input_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "extras/gifts/gameplay_gift.h"
#include "extras/tutorials/guided_tutorial_manager.h"
#include "foundation/entities/entity.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/lighting/time_of_day.h"
#include "garden/model/grow_operation.h"
#include "garden/model/tree_data.h"
#include "garden/tree/tree_controller.h"
#include "interaction/input/input_controller.h"
#include "platform/preference_store.h"
#include "playtest/game_fixture.h"
#include "playtest/screen_box.h"
#include "services/scoring/score.h"

namespace {

using Game = Testing::GameTest;

/// What brings a step about when it does not show by itself.
enum class Bring {
    Nothing,
    Energy,   // feeding the tree Light as the charges allow
    Visitor,  // a visitor's arrival, seen as the tree camera next settles
    Photo,    // photos of a visitor in the frame
};

// The first tutorial as the player meets it: what each step says, then the taps that answer it.
struct TutorialStep {
    const char* says;
    std::vector<std::string> taps;
    Bring bring = Bring::Nothing;
};

const std::vector<TutorialStep>& FirstTutorial() {
    static const std::vector<TutorialStep> steps = {
        {"Welcome to Ambergrove", {"tap OK"}},
        {"Tap here to plant a seed", {"tap Plant"}},
        {"Oaks are easy to grow", {"tap Plant Seed"}},
        {"Tap Light a few times", {"tap Light", "tap Light", "tap Light", "tap Light"}},
        {"Your tree has the energy to grow", {"tap Level Badge"}, Bring::Energy},
        {"Spend the energy", {"tap Grow"}},
        {"Your tree grew!", {"tap OK"}},
        {"Upgrades make energy for you", {"tap Upgrades Button"}, Bring::Energy},
        {"Buy Tannins", {"tap /Tutorial Overlay/Frame/Upgrade Button"}},
        {"Buy them with your energy", {"tap /Tutorial Overlay/Frame/Buy"}},
        {"Light flows into Tannins", {"tap Got it"}},
        {"Tap Tannins to see what it does",
         {"tap /Tutorial Overlay/Frame/Upgrade Node", "wait 1",
          "tap /Upgrade Screen/Upgrades/Info/Card/Close"}},
        {"Close the upgrades to go back", {"tap /Tutorial Overlay/Frame/Close"}},
        {"Come back to buy more", {"tap OK"}},
        {"Someone came to see your tree", {"tap /Tutorial Overlay/Frame/Garden Button"}, Bring::Visitor},
        {"Open the camera", {"tap /Tutorial Overlay/Frame/Photo"}},
        {"It is in your album now", {"tap /Tutorial Overlay/Frame/Close"}, Bring::Photo},
        {"Every visitor you photograph is recorded here", {"tap /Tutorial Overlay/Frame/Compendium"}},
        {"Tap an entry to read about it", {"tap /Tutorial Overlay/Frame/Entry"}},
        {"Go back when you are ready",
         {"tap /Tutorial Overlay/Frame/Back", "wait 1", "tap /Compendium/Card/Close"}},
        {"Take photos of every visitor", {"tap OK"}},
    };
    return steps;
}

// The tips that may come between the first tutorial's steps, as the energy and the upgrades allow.
const std::vector<TutorialStep>& Tips() {
    static const std::vector<TutorialStep> tips = {
        {"The best upgrade you can afford shows here", {"tap /Tutorial Overlay/Frame/Quick Upgrade"}},
        {"Taps use charges, and they refill with time", {"tap Got it"}},
        {"Tap Water to feed your tree", {"tap /Tutorial Overlay/Frame/Water"}},
        {"Tap Fertilizer to feed your tree", {"tap /Tutorial Overlay/Frame/Fertilizer"}},
        {"Tap Love. Every tree likes a little love", {"tap /Tutorial Overlay/Frame/Love"}},
    };
    return tips;
}

class Tutorial : public Game {
protected:
    /// The first of steps [from, to] that shows within `seconds`, looking twice a second.
    std::optional<std::size_t> Showing(Playtest::Runner& runner, std::size_t from, std::size_t to,
                                       double seconds) {
        const std::vector<TutorialStep>& steps = FirstTutorial();
        for (double waited = 0;; waited += 0.5) {
            const std::string shown = Shown(runner);
            for (std::size_t i = from; i <= to && i < steps.size(); ++i)
                if (shown.find(steps[i].says) != std::string::npos) return i;
            // A tip may be overtaken by a step before it is answered; then it has gone home.
            for (const TutorialStep& tip : Tips())
                if (shown.find(tip.says) != std::string::npos) static_cast<void>(Answer(runner, tip));
            if (waited >= seconds) return std::nullopt;
            runner.RunLine("wait 0.5");
        }
    }
    /// Does what a player would do to bring the step about; the taps fail quietly where their
    /// control is not on the screen.
    void BringAbout(Playtest::Runner& runner, Bring bring) {
        switch (bring) {
            case Bring::Nothing:
                break;
            case Bring::Energy:
                for (int tap = 0; tap < 4; ++tap) runner.RunLine("tap Light");
                runner.RunLine("wait 20");
                break;
            case Bring::Visitor:
                runner.RunLine("tap Garden Button");
                runner.RunLine("wait 2");
                runner.RunLine("tap Tend");
                runner.RunLine("wait 20");
                break;
            case Bring::Photo:
                // Follows the first visitor on the screen, then takes its photo.
                if (Engine::Camera* main = Engine::Camera::Main()) {
                    for (const Engine::Ref<AnimalController>& animal : AnimalController::SceneAnimals()) {
                        if (!animal || animal->Hiding) continue;
                        Engine::Vector3 at = main->WorldToScreenPoint(animal->GetTransform().Position());
                        if (at.z <= 0 || at.x < 0 || at.x > 540 || at.y < 400 || at.y > 900) continue;
                        runner.RunLine("tap " + std::to_string(std::lround(at.x)) + "," +
                                       std::to_string(std::lround(960 - at.y)));
                        runner.RunLine("wait 2");
                        break;
                    }
                }
                runner.RunLine("tap Shutter");
                runner.RunLine("wait 3");
                break;
        }
    }
    /// Waits for one of steps [from, to] to show, bringing them about as a player would; the step.
    std::optional<std::size_t> Next(Playtest::Runner& runner, std::size_t from, std::size_t to) {
        const std::vector<TutorialStep>& steps = FirstTutorial();
        for (int round = 0; round < 80; ++round) {
            if (auto shown = Showing(runner, from, to, round == 0 ? 5 : 1)) return shown;
            // While a step blocks the screen a player's taps reach only what it lifted.
            if (Blocked()) continue;
            for (std::size_t i = from; i <= to && i < steps.size(); ++i) BringAbout(runner, steps[i].bring);
        }
        return std::nullopt;
    }
    static bool Blocked() {
        GuidedTutorialManager* overlay = GuidedTutorialManager::Instance();
        return overlay && overlay->inputBlocker && overlay->inputBlocker->ActiveInHierarchy();
    }
    /// Answers the step, as it asks.
    ::testing::AssertionResult Answer(Playtest::Runner& runner, const TutorialStep& step) {
        runner.RunLine("wait 1");  // a screen that is opening holds taps
        for (const std::string& tap : step.taps)
            if (!runner.RunLine(tap))
                return ::testing::AssertionFailure() << step.says << ": " << tap << ": " << out_.str();
        return ::testing::AssertionSuccess();
    }
};

// The whole first tutorial, quitting at each step in turn: every start brings back a step already
// met, or the next one where the step left has nothing more to do (a camera that is closed), and
// from there every later step comes in its order, so the player finishes it. Steps already done
// may be passed over after a start.
TEST_F(Tutorial, QuittingAtAnyStepStillLetsThePlayerFinish) {
    const std::vector<TutorialStep>& steps = FirstTutorial();
    Playtest::Runner runner(Options(), out_);
    std::optional<std::size_t> at = Next(runner, 0, 0);
    ASSERT_EQ(at, 0U) << out_.str();
    for (std::size_t quitAt = 0; quitAt < steps.size(); ++quitAt) {
        SCOPED_TRACE("quitting at: " + std::string(steps[quitAt].says));
        ASSERT_TRUE(runner.RunLine("restart"));
        at = Next(runner, 0, std::min(quitAt + 1, steps.size() - 1));
        ASSERT_TRUE(at) << "no step met so far shows again\n" << Shown(runner);
        // On to the step after the one left, passing over those done before the quit.
        while (*at <= quitAt) {
            ASSERT_TRUE(Answer(runner, steps[*at]));
            if (*at + 1 == steps.size()) break;
            const std::size_t next = *at + 1;
            at = Next(runner, next, std::max(next, quitAt + 1));
            ASSERT_TRUE(at) << "after " << steps[next - 1].says << " nothing comes\n" << Shown(runner);
        }
    }
    for (const char* key : {"FirstGrowth", "UpgradeScreen", "Compendium"})
        EXPECT_EQ(Stored(runner, key), "1\n") << key;
    GuidedTutorialManager* overlay = GuidedTutorialManager::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->inputBlocker->ActiveSelf()) << "the screen is left blocked";
}

/// Grows the played tree through its levels, as its energy would pay for them, to the level index.
::testing::AssertionResult GrowTo(Playtest::Runner& runner, int level) {
    HubController* hub = HubController::Existing();
    TreeData* tree = hub ? hub->CurrentSeed() : nullptr;
    if (!tree) return ::testing::AssertionFailure() << "no tree is played";
    while (tree->growthLevel < level) {
        const GrowOperation* next = tree->NextGrowthOp();
        if (!next) return ::testing::AssertionFailure() << "the tree has no level " << level;
        for (int i = 0; i < 1000 && tree->energyScore->Value() < next->energyCost; ++i)
            tree->AddEnergy(next->energyCost);
        tree->GrowToNextOperation();
        tree->Save();
        runner.RunLine("wait 2");
    }
    return ::testing::AssertionSuccess();
}

// Once the played tree is nearly grown the tree screen points at the way back to the garden, and
// the garden greets the player; the day then runs on its clock again. Quitting at either step and
// starting again brings it back, and the player finishes it.
TEST_F(Game, TheNearlyGrownTreeLeadsThePlayerBackToTheGarden) {
    for (int quitAt : {-1, 0, 1}) {
        SCOPED_TRACE("quitting at step " + std::to_string(quitAt));
        Testing::TemporaryFolder data;
        Playtest::Runner::Options options = Options();
        options.dataDir = data.Path();
        out_.str({});
        Playtest::Runner runner(options, out_);
        ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 2", "tap Next", "wait 1", "tap Plant", "wait 1",
                                 "tap Plant Seed", "wait 2"}));
        ASSERT_TRUE(GrowTo(runner, 8));
        // A player who has not yet seen the garden's tutorial; the game opens on the played tree.
        Engine::PreferenceStore& store = runner.App().Preferences();
        store.SetInt("Garden", 0);
        store.SetInt("HomeButton", 0);
        ASSERT_TRUE(Run(runner, {"restart", "wait 8"}));
        EXPECT_EQ(Shown(runner).find("nearly grown"), std::string::npos) << "too soon";
        // The ninth level comes, and with it the step, as the camera settles on the grown tree.
        ASSERT_TRUE(GrowTo(runner, 9));
        ASSERT_TRUE(Run(runner, {"until Your tree is nearly grown 15"}));
        HubController* hub = HubController::Existing();
        ASSERT_TRUE(hub && hub->CurrentSeed());
        EXPECT_EQ(hub->CurrentSeed()->growthLevel, 9);
        if (quitAt == 0) {
            ASSERT_TRUE(Run(runner, {"restart", "until Your tree is nearly grown 15"}));
        }
        ASSERT_TRUE(Run(runner, {"wait 1", "tap /Tutorial Overlay/Frame/Garden Button",
                                 "until Plant more trees here 5"}));
        if (quitAt == 1) {
            ASSERT_TRUE(Run(runner, {"restart", "until Plant more trees here 15"}));
        }
        const TimeOfDay* day = runner.App().Content().Find<TimeOfDay>("assets/garden/time-of-day");
        ASSERT_NE(day, nullptr);
        EXPECT_FALSE(day->automatic) << "the day holds still until the tutorial is done";
        ASSERT_TRUE(Run(runner, {"wait 1", "tap OK", "wait 2"}));
        EXPECT_EQ(Stored(runner, "Garden"), "1\n");
        EXPECT_TRUE(day->automatic);
        GuidedTutorialManager* overlay = GuidedTutorialManager::Instance();
        ASSERT_NE(overlay, nullptr);
        EXPECT_FALSE(overlay->inputBlocker->ActiveSelf()) << "the screen is left blocked";
        // Done: it is not shown again.
        ASSERT_TRUE(Run(runner, {"restart", "wait 2", "tap Tend", "wait 5"}));
        EXPECT_EQ(Shown(runner).find("nearly grown"), std::string::npos);
    }
}

// Recycling a tree re-arms its plot's note on a fully grown tree: the next tree there is told.
TEST_F(Game, ARecycledPlotsNextTreeIsToldWhenItIsFullyGrown) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 1", "complete-garden 1", "wait 2"}));
    EXPECT_EQ(Shown(runner).find("Your tree is complete"), std::string::npos) << "the notes were seen";
    HubController* hub = HubController::Existing();
    ASSERT_TRUE(hub && hub->SelectedLevel());
    const std::string key = "TreeComplete" + std::to_string(hub->SelectedLevel()->Index());
    ASSERT_EQ(Stored(runner, key), "1\n");
    ASSERT_TRUE(Run(runner, {"tap Recycle", "wait 1", "tap Recycle Tree", "wait 2"}));
    EXPECT_EQ(Stored(runner, key), "0\n");
    ASSERT_TRUE(Run(runner, {"complete-garden 1", "until Your tree is complete 5"}));
    EXPECT_EQ(Stored(runner, key), "1\n");
}

/// The first active object of that name.
Engine::SceneObject* ActiveObject(const std::string& name) {
    Engine::SceneObject* found = nullptr;
    Engine::World::Current().ForEachActiveObject([&](Engine::SceneObject& object) {
        if (object.name == name) found = &object;
        return !found;
    });
    return found;
}

/// Presses the object twice, quickly: in two frames one after the other, or with two fingers at once.
::testing::AssertionResult PressTwice(Playtest::Runner& runner, const std::string& name, bool together) {
    Engine::SceneObject* object = ActiveObject(name);
    Playtest::ScreenBox box;
    if (!object || !Playtest::ScreenBoxOf(*object, box)) return ::testing::AssertionFailure() << name;
    const Engine::Vector2 at = box.Centre();
    Engine::InputState& input = runner.App().GetWorld().RunStatic<Engine::InputState>();
    const int fingers = together ? 2 : 1;
    for (int press = 0; press < 3 - fingers; ++press) {
        for (int finger = 0; finger < fingers; ++finger) input.PointerDown(finger, at);
        runner.RunLine("wait 0.01");
        for (int finger = 0; finger < fingers; ++finger) input.PointerUp(finger, at);
        runner.RunLine("wait 0.01");
    }
    return ::testing::AssertionSuccess();
}

// Rapid or simultaneous taps pay once and never leave the screen blocked: a gift opened twice in a
// row or with two fingers at once, Light tapped so with one charge left, and the shutter pressed so
// with a locked visitor in the frame, which is recorded once.
TEST_F(Game, RapidOrSimultaneousTapsPayOnceAndLeaveNothingBlocked) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 2", "tap Next", "wait 1", "tap Plant", "wait 1",
                             "tap Plant Seed", "wait 5"}));
    int captures = 0;
    const auto counting =
        AnimalController::onAnimalCaptured().Subscribe(nullptr, [&captures] { ++captures; });
    enum class Control { Gift, Light, Shutter };
    struct Row {
        const char* what;
        Control control;
        bool together;
    };
    const Row rows[] = {
        {"a gift, twice in a row", Control::Gift, false},
        {"a gift, with two fingers", Control::Gift, true},
        {"Light with one charge, twice in a row", Control::Light, false},
        {"Light with one charge, with two fingers", Control::Light, true},
        {"the shutter, twice in a row", Control::Shutter, false},
        {"the shutter, with two fingers", Control::Shutter, true},
    };
    std::size_t species = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HubController* hub = HubController::Existing();
        TreeData* tree = hub ? hub->CurrentSeed() : nullptr;
        ASSERT_NE(tree, nullptr);
        switch (row.control) {
            case Control::Gift: {
                auto* gift = ActiveObject("Gift Flowers")->Child(0).GetComponent<GameplayGift>();
                ASSERT_NE(gift, nullptr);
                tree->energyScore->SetPoints(0);
                gift->Show();
                ASSERT_TRUE(Run(runner, {"wait 1"}));
                const int points = gift->data->GetData<int>("Energy", 0);
                ASSERT_GT(points, 0);
                ASSERT_TRUE(PressTwice(runner, gift->GetSceneObject().name, row.together));
                EXPECT_EQ(tree->energyScore->Value(), points);
                EXPECT_EQ(tree->energy, points) << "the tree keeps what it was paid";
                break;
            }
            case Control::Light: {
                const NutrientEntity& light = *tree->nutrientsDictionary.at("Light");
                tree->timeResource = 1.5f;
                ASSERT_TRUE(Run(runner, {"wait 0.1"}));
                const int before = light.Count();
                ASSERT_TRUE(PressTwice(runner, "Light", row.together));
                EXPECT_EQ(light.Count(), before + 1) << "one charge pays for one tap";
                EXPECT_NEAR(tree->timeResource, 0.5f, 0.05f);
                break;
            }
            case Control::Shutter: {
                ASSERT_TRUE(Run(runner, {"tap Garden Button", "wait 2", "tap Photo", "wait 1"}));
                // A visitor of a species not yet photographed, standing by the tree.
                auto* spawner = Engine::World::Current().FindObjectOfType<AnimalSpawner>();
                ASSERT_TRUE(spawner && hub->CurrentTree());
                AnimalController* visitor = nullptr;
                for (; species < spawner->animals.size() && !visitor; ++species) {
                    AnimalController* kind = spawner->animals[species].Get();
                    if (kind && kind->ID() && !kind->ID()->IsUnlocked())
                        visitor = spawner->Spawn(*kind, *hub->CurrentTree());
                }
                ASSERT_NE(visitor, nullptr);
                visitor->GetTransform().SetPosition(hub->CurrentTree()->GetTransform().Position());
                ASSERT_TRUE(Run(runner, {"wait 0.1"}));
                Engine::Vector3 at =
                    Engine::Camera::Main()->WorldToScreenPoint(visitor->GetTransform().Position());
                ASSERT_TRUE(runner.RunLine("tap " + std::to_string(std::lround(at.x)) + "," +
                                           std::to_string(std::lround(960 - at.y))));
                ASSERT_TRUE(Run(runner, {"wait 2"}));
                captures = 0;
                ASSERT_TRUE(PressTwice(runner, "Shutter", row.together));
                ASSERT_TRUE(Run(runner, {"wait 1"}));
                EXPECT_EQ(captures, 1) << "the visitor is recorded once";
                EXPECT_TRUE(visitor->ID()->IsUnlocked());
                ASSERT_TRUE(Run(runner, {"wait 4", "tap /Photo Mode/Photo Screen/Bar/Close", "wait 2",
                                         "tap Tend", "wait 5"}));
                break;
            }
        }
        ASSERT_TRUE(Run(runner, {"wait 3"}));
        EXPECT_TRUE(Ostrello::InputController::InputEnabled()) << "input is left blocked";
        GuidedTutorialManager* overlay = GuidedTutorialManager::Instance();
        ASSERT_NE(overlay, nullptr);
        EXPECT_FALSE(overlay->inputBlocker->ActiveSelf()) << "the screen is left blocked";
    }
    AnimalController::onAnimalCaptured().Unsubscribe(counting);
    // The screen still answers: a tap goes back to the garden.
    ASSERT_TRUE(Run(runner, {"tap Garden Button", "until Tend 3"}));
}

}  // namespace
