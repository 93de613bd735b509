/*
 * Checks the visiting animals themselves, without behaviour trees: the list of animals in the
 * scene, the photo that unlocks a species, meetings, and the choice of hide spots. Participants in
 * a meeting share one target; they register with it, report ready, and the last report starts the
 * interaction for all of them. Unlocking is kept in a preference store in a temporary folder,
 * which has to outlive the animals. Destruction and the listing of hide spots wait for a frame, so
 * several tests compare the state before and after Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "animals/animals_fixture.h"
#include "animals/spawning/animal_entity.h"
#include "animals/visitors/animal_controller.h"
#include "animals/visitors/animal_interaction_target.h"
#include "animals/visitors/hide_spot.h"
#include "engine/animation/animator_controller.h"
#include "foundation/application/persistent_data.h"
#include "platform/preference_store.h"
#include "platform/temporary_folder.h"

namespace {

// Two kinds of animal: a rabbit is a ground animal; a bat is neither.
const Engine::ContentFiles kVisitors = {
    {"assets/animals/ground.yaml", "Entity: {id: 900}"},
    {"assets/animals/rabbit.yaml",
     "AnimalEntity: {id: 901, parent: assets/animals/ground, unlockedByDefault: false, "
     "description: Quick.}"},
    {"assets/animals/bat.yaml", "AnimalEntity: {id: 902}"},
    {"animation/visitor.yaml",
     "AnimatorController:\n  parameters: [{name: Hop, type: Trigger}]\n  layers: [{name: Base, states: "
     "[{name: "
     "Idle}]}]"},
};

class VisitorTest : public Testing::AnimalsTest {
public:
    // The world is inherited, and base members are destroyed after those of this class. Without
    // the reset it would outlive store_.
    ~VisitorTest() override { world_.reset(); }  // visitors go before the store they write

protected:
    VisitorTest() {
        store_ = std::make_unique<Engine::PreferenceStore>(folder_.Path(), clock_);
        // Hands over a plain pointer; ownership stays with store_.
        Ostrello::PersistentData::UseStore(store_.get());
        Load(kVisitors);
    }

    // Builds an animal with a prompt, a machine without a tree and an animator. The species is the
    // short asset name, as in "rabbit".
    AnimalController& Visitor(const std::string& species, Engine::Vector3 at = {0, 0, 0}) {
        Engine::SceneObject& object = Create(species);
        object.GetTransform().SetPosition(at);
        // Inactive until the id, the animator's controller and the prompt are all set, so that
        // activation finds the animal complete. Whether the prompt then shows depends on the
        // species being locked.
        object.SetActive(false);
        Engine::SceneObject& prompt = Create("Prompt");
        prompt.SetParent(&object);
        auto& machine = object.AddComponent<Ostrello::UtilityMachine>();
        machine.initializeOnStart = false;
        auto& animator = object.AddComponent<Engine::Animator>();
        animator.SetController(library_.Find<Engine::AnimatorController>("animation/visitor"));
        auto& animal = object.AddComponent<AnimalController>();
        animal.id = library_.Find<AnimalEntity>("assets/animals/" + species);
        animal.photoPromptObject = &prompt;
        object.SetActive(true);
        return animal;
    }

    // Unlike Visitor, this takes full asset paths, because a spot may also name a parent kind such
    // as assets/animals/ground.
    HideSpot& Spot(Engine::SceneObject& manager, Engine::Vector3 at, const std::vector<std::string>& kinds,
                   bool allowMultiple = true) {
        Engine::SceneObject& object = Create("Spot");
        object.SetParent(&manager);
        object.GetTransform().SetPosition(at);
        auto& spot = object.AddComponent<HideSpot>();
        for (const std::string& kind : kinds)
            spot.animals.emplace_back(library_.Find<Ostrello::Entity>(kind));
        spot.allowMultiple = allowMultiple;
        return spot;
    }

    // Declared before the store, so it is destroyed after it and the folder still exists while the
    // store shuts down.
    Testing::TemporaryFolder folder_;
    std::unique_ptr<Engine::PreferenceStore> store_;
};

TEST_F(VisitorTest, VisitorsAreListedInOrderOfArrivalUntilTheyLeave) {
    AnimalController& first = Visitor("rabbit");
    AnimalController& second = Visitor("bat");
    ASSERT_EQ(AnimalController::SceneAnimals().size(), 2u);
    EXPECT_EQ(AnimalController::SceneAnimals()[0].Get(), &first);
    first.ExitGame();
    EXPECT_EQ(AnimalController::SceneAnimals().size(), 2u);  // gone at the frame's end
    Step();
    ASSERT_EQ(AnimalController::SceneAnimals().size(), 1u);
    EXPECT_EQ(AnimalController::SceneAnimals()[0].Get(), &second);
}

// The rabbit starts locked because its asset says unlockedByDefault: false; the bat says nothing
// and starts unlocked. While locked, a species answers placeholders for its name and description,
// and only BaseName gives the real name.
TEST_F(VisitorTest, AFirstPhotoUnlocksTheSpecies) {
    AnimalController& rabbit = Visitor("rabbit");
    AnimalController& bat = Visitor("bat");
    AnimalEntity& species = *rabbit.ID();
    EXPECT_TRUE(rabbit.photoPromptObject->ActiveSelf());  // locked: its photo is wanted
    EXPECT_FALSE(bat.photoPromptObject->ActiveSelf());
    EXPECT_EQ(species.Name(), "LOCKED");
    EXPECT_EQ(species.Description(), "...");
    EXPECT_EQ(species.BaseName(), "rabbit");

    int captured = 0;
    AnimalController::onAnimalCaptured().Subscribe(nullptr, [&] { ++captured; });
    // One call does it all: it unlocks the species, hides the prompt and raises the event once.
    rabbit.Captured();
    EXPECT_TRUE(species.IsUnlocked());
    EXPECT_EQ(species.Name(), "rabbit");
    EXPECT_EQ(species.Description(), "Quick.");
    EXPECT_FALSE(rabbit.photoPromptObject->ActiveSelf());
    EXPECT_EQ(captured, 1);
}

TEST_F(VisitorTest, AMeetingPlaysWhenEveryoneHasArrived) {
    AnimalController& left = Visitor("rabbit");
    AnimalController& right = Visitor("rabbit", {2, 0, 0});
    Engine::SceneObject& meeting = Create("rabbit : rabbit");
    auto& target = meeting.AddComponent<AnimalInteractionTarget>();
    for (AnimalController* animal : {&left, &right}) {
        animal->InteractionTarget = &target;
        animal->RegisterInteraction("Hop");
    }
    EXPECT_EQ(target.animalCount, 2);
    left.NotifyReady();
    // One of two has reported. The frame in between shows that the meeting waits for the other and
    // does not start on its own.
    Step();
    EXPECT_FALSE(left.machine->GetMemory("Interacting", false));
    // The last report starts the meeting within the call itself; the checks below need no Step.
    right.NotifyReady();
    for (AnimalController* animal : {&left, &right}) {
        EXPECT_TRUE(animal->machine->GetMemory("Interacting", false));
        EXPECT_TRUE(animal->animator->GetBool("Hop"));  // a set trigger reads as set
    }
    EXPECT_TRUE(meeting.IsMarkedForDestruction());
    Step();
    // The meeting was only marked before the step. Once it is really gone, the animals' references
    // to it read as empty.
    EXPECT_FALSE(left.InteractionTarget);  // over for both
    EXPECT_FALSE(right.InteractionTarget);
}

// The time-out counts from the last report, not from the creation of the meeting. In the second
// case 3 + 9.6 = 12.6 seconds pass in all, yet the meeting lives on because only 9.6 of them
// follow the report; in the first case 10.2 follow it and the meeting ends. RemoveTimeout lifts
// this limit but does not stop a participant from giving up.
TEST_F(VisitorTest, AMeetingEndsWhenSomeoneGivesUpOrNobodyComes) {
    struct Case {
        const char* name;
        bool removeTimeout, giveUp;
        double waited;
        bool over;
    };
    for (const Case& c :
         {Case{"ten seconds after the last report", false, false, 10.2, true},
          Case{"within ten seconds", false, false, 9.6, false},
          Case{"without a time-out", true, false, 12, false}, Case{"one gives up", true, true, 0.1, true}}) {
        AnimalController& rabbit = Visitor("rabbit");
        AnimalController& bat = Visitor("bat");
        Engine::SceneObject& meeting = Create("meeting");
        auto& target = meeting.AddComponent<AnimalInteractionTarget>();
        rabbit.InteractionTarget = bat.InteractionTarget = &target;
        rabbit.RegisterInteraction("Hop");
        bat.RegisterInteraction("Hop");
        if (c.removeTimeout) target.RemoveTimeout();
        Step(30, 0.1);  // three seconds pass; the report starts the time-out again
        rabbit.NotifyReady();
        if (c.giveUp) bat.NotifyInterrupted();
        // Rounded, because a quotient such as 10.2 / 0.1 can come out just below the whole number,
        // and truncating it would lose a step.
        Step(static_cast<int>(std::lround(c.waited / 0.1)), 0.1);
        EXPECT_EQ(!rabbit.InteractionTarget, c.over) << c.name;
        EXPECT_FALSE(rabbit.machine->GetMemory("Interacting", false)) << c.name;
        // A meeting that is still waiting has to be removed by hand, or it would live on into the
        // next case.
        if (!c.over) world_->DestroyImmediate(meeting);
    }
}

TEST_F(VisitorTest, HideSpotsTakeTheirKindsWhileThereIsRoom) {
    Engine::SceneObject& manager = Create("Hide Spots");
    auto& spots = manager.AddComponent<HideSpotManager>();
    // Made for the parent kind, so it takes the rabbit through its parent as well as any other
    // ground animal.
    HideSpot& bush = Spot(manager, {4, 0, 0}, {"assets/animals/ground"});
    HideSpot& burrow = Spot(manager, {-1, 0, 0}, {"assets/animals/rabbit"}, false);
    Spot(manager, {1, 0, 0}, {"assets/animals/bat"});
    AnimalController& rabbit = Visitor("rabbit");
    EXPECT_TRUE(spots.FindAvailableHideSpotsForAnimal(rabbit.ID()).empty());  // listed at the first frame
    Step();

    // The result keeps the order in which the spots were added, not their distance. The bat's spot
    // is left out although it is as near as the burrow.
    EXPECT_EQ(spots.FindAvailableHideSpotsForAnimal(rabbit.ID()), (std::vector<HideSpot*>{&bush, &burrow}));
    EXPECT_EQ(spots.FindNearestHideSpotForAnimal(rabbit), &burrow);
    std::set<HideSpot*> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(spots.FindRandomHideSpotForAnimal(rabbit));
    EXPECT_EQ(drawn, (std::set<HideSpot*>{&bush, &burrow}));

    // An occupied spot drops out only if it is not shared: the burrow goes, the bush stays.
    burrow.Occupied = true;
    bush.Occupied = true;  // shared: still available
    EXPECT_EQ(spots.FindAvailableHideSpotsForAnimal(rabbit.ID()), (std::vector<HideSpot*>{&bush}));
    // The bush is already occupied, so withdrawing the sharing closes it at once. With nothing
    // left, both searches answer null.
    bush.allowMultiple = false;
    EXPECT_EQ(spots.FindRandomHideSpotForAnimal(rabbit), nullptr);
    EXPECT_EQ(spots.FindNearestHideSpotForAnimal(rabbit), nullptr);
}

}  // namespace
