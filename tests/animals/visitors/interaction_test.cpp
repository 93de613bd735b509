/*
 * Checks how animals are brought together for an interaction: who qualifies as a partner, where
 * the meeting stands, which side each animal takes and what is refused. PrepareInteraction creates
 * one meeting object, which the InteractionTarget of each animal taking part refers to; the
 * animals then report with NotifyReady, and their animators get the triggers of the clip. The
 * later tests go through the two callers above that step: a staged interaction that replaces the
 * tree's visitors, and a trigger that notices partners in range. Tests that run a table of cases
 * remove visitors and meetings after each one, since leftovers could be picked as partners in the
 * next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "animals/spawning/animal_spawner.h"
#include "animals/visitors/animal_behaviour_trigger.h"
#include "animals/visitors/animal_interaction_target.h"
#include "animals/visitors/visitors_fixture.h"
#include "foundation/contexts/context_manager.h"

namespace {

using Direction = InteractionManager::InteractDirection;

class InteractionTest : public Testing::VisitorsTest {
protected:
    /// A planted tree at `at` with a gameplay area of 8 by 4 around it.
    TreeController& Plant(Engine::Vector3 at) { return Tree(at, {-0.5f, 0, 0}, {0.5f, 2, 0}, {8, 4, 1}); }

    // Null while the animal has no meeting. Two animals that meet each other give the same
    // pointer, which the tests use to tell that they were paired.
    static AnimalInteractionTarget* Meeting(const AnimalController& animal) {
        return animal.InteractionTarget.Get();
    }
};

TEST_F(InteractionTest, APartnerIsFarEnoughFreeAndInView) {
    struct Case {
        const char* name;
        float x;
        bool hiding, busy, leaving, taken;
    };
    // The limit itself is refused: 0.5 is too near and 0.51 is enough. The last three stand 3
    // away, well past the limit, so that only the flag set in that row can be the reason for the
    // refusal.
    for (const Case& c : {Case{"exactly at the least distance", 0.5f, false, false, false, false},
                          Case{"a little farther", 0.51f, false, false, false, true},
                          Case{"hiding", 3, true, false, false, false},
                          Case{"with a meeting of its own", 3, false, true, false, false},
                          Case{"leaving this frame", 3, false, false, true, false}}) {
        AnimalController& rabbit = Visitor("rabbit", {0, 0, 0});
        AnimalController& hedgehog = Visitor("hedgehog", {c.x, 0, 0});
        hedgehog.Hiding = c.hiding;
        Engine::SceneObject& other = Create("Other meeting");
        // The busy hedgehog is given a target unrelated to the rabbit, which is why it still has a
        // meeting below although the rabbit gets none.
        if (c.busy) hedgehog.InteractionTarget = &other.AddComponent<AnimalInteractionTarget>();
        if (c.leaving) hedgehog.ExitGame();

        EXPECT_EQ(interactions_->PrepareInteraction(rabbit, Interaction("sniff"), false), c.taken) << c.name;
        EXPECT_EQ(Meeting(rabbit) != nullptr, c.taken) << c.name;
        EXPECT_EQ(Meeting(hedgehog) != nullptr, c.taken || c.busy) << c.name;
        Engine::Ref<AnimalInteractionTarget> meeting =
            rabbit.InteractionTarget;  // read before the rabbit goes
        for (const auto& animal : AnimalController::SceneAnimals())
            world_->DestroyImmediate(animal->GetSceneObject());
        // Four of the five cases make no meeting, so there may be nothing left to remove.
        if (AnimalInteractionTarget* left = meeting.Get()) world_->DestroyImmediate(left->GetSceneObject());
        world_->DestroyImmediate(other);
    }
}

// Two rabbits need different triggers, one for each half of the clip, while a rabbit and a
// hedgehog are both given "Sniff".
TEST_F(InteractionTest, TwoOfAKindPlayTheHalvesOfOneClipAndTwoKindsTheSameClip) {
    struct Case {
        const char* interaction;
        const char* partner;
        std::string leftTrigger, rightTrigger;
    };
    for (const Case& c :
         {Case{"greet", "rabbit", "GreetLeft", "GreetRight"}, Case{"sniff", "hedgehog", "Sniff", "Sniff"}}) {
        // The partner is at (-4, 1) and the rabbit that asks is at (2, 3), so the halfway point is
        // (-1, 2). The smaller x makes the partner the left one, whichever of the two asked for
        // the meeting.
        AnimalController& partner = Visitor(c.partner, {-4, 1, 0});
        AnimalController& rabbit = Visitor("rabbit", {2, 3, 0});
        ASSERT_TRUE(interactions_->PrepareInteraction(rabbit, Interaction(c.interaction), false))
            << c.interaction;

        AnimalInteractionTarget& meeting = *Meeting(rabbit);
        EXPECT_EQ(Meeting(partner), &meeting);
        EXPECT_EQ(meeting.GetSceneObject().name, std::string("rabbit : ") + c.partner);
        EXPECT_EQ(meeting.interactionData.Get(), &Interaction(c.interaction));
        // Set because the last argument of PrepareInteraction was false; a forced meeting has no
        // timeout.
        EXPECT_TRUE(meeting.hasTimeout);
        EXPECT_EQ(meeting.animalCount, 2);
        // The meeting stands on the cell nearest the point halfway between them.
        const MovementNode& middle = *ground_->GetNode(Engine::Vector2(-1, 2), false);
        EXPECT_EQ(meeting.GetTransform().Position(), Engine::Vector3(middle.position, 0));
        EXPECT_EQ(partner.InteractFrom, Direction::Left);
        EXPECT_EQ(rabbit.InteractFrom, Direction::Right);
        EXPECT_EQ(rabbit.AnimalMovement->TargetMap.Get(), ground_);

        partner.NotifyReady();
        rabbit.NotifyReady();
        // The triggers are read before the next step, because that step already ends the meeting.
        EXPECT_TRUE(partner.animator->GetBool(c.leftTrigger)) << c.interaction;
        EXPECT_TRUE(rabbit.animator->GetBool(c.rightTrigger)) << c.interaction;
        EXPECT_TRUE(rabbit.machine->GetMemory("Interacting", false));
        Step();
        EXPECT_FALSE(Meeting(rabbit));
        for (const auto& animal : AnimalController::SceneAnimals())
            world_->DestroyImmediate(animal->GetSceneObject());
    }
}

// A suitable hedgehog stands 3 away throughout, so a lack of partners cannot explain either
// refusal. Both are mistakes in the interaction's data, and each logs exactly one error; the log
// is cleared in between so that the second count starts at zero.
TEST_F(InteractionTest, AnInteractionNeedsAPartnerKindAndAMap) {
    AnimalController& rabbit = Visitor("rabbit", {0, 0, 0});
    Visitor("hedgehog", {3, 0, 0});
    EXPECT_FALSE(interactions_->PrepareInteraction(rabbit, Interaction("alone"), false));
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 1);
    log_.Clear();

    Interaction("sniff").mapForSnapping = MovementMap::MovementType::Air;  // the garden has no air map
    EXPECT_FALSE(interactions_->PrepareInteraction(rabbit, Interaction("sniff"), false));
    EXPECT_FALSE(Meeting(rabbit));
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 1);
    log_.Clear();
}

// The animal that prepares an interaction remembers it in previousInteraction. While the meeting
// lasts, asking again succeeds; once it is gone, the same interaction is refused.
TEST_F(InteractionTest, AnAnimalNeverPreparesOneInteractionTwiceInARow) {
    AnimalController& rabbit = Visitor("rabbit", {0, 0, 0});
    AnimalController& hedgehog = Visitor("hedgehog", {3, 0, 0});
    EXPECT_FALSE(rabbit.PrepareInteraction(nullptr));
    ASSERT_TRUE(rabbit.PrepareInteraction(&Interaction("sniff")));
    EXPECT_TRUE(rabbit.PrepareInteraction(&Interaction("sniff")));  // it has its meeting still
    EXPECT_EQ(rabbit.previousInteraction.Get(), &Interaction("sniff"));
    world_->DestroyImmediate(Meeting(rabbit)->GetSceneObject());

    EXPECT_FALSE(rabbit.PrepareInteraction(&Interaction("sniff")));
    // The refusal comes before any partner is engaged, so the hedgehog is left free.
    EXPECT_FALSE(Meeting(hedgehog));
    // The hedgehog took part in the first meeting, but as the partner. Only the animal that
    // prepares an interaction is barred from repeating it.
    EXPECT_TRUE(hedgehog.PrepareInteraction(&Interaction("sniff")));  // the other one may
}

// Each row sets where the rabbit comes from and how heavy the cells on both sides of the tree are.
// From x = -3 the left side is the near one: at weight 0 it is taken, at 20 it is passed over for
// the right side, which is accepted at 99 but not at 100. The rows from x = 12 mirror this. When
// both sides are refused, InteractFrom stays at Centre.
TEST_F(InteractionTest, ATreeMeetingTakesTheSideTheAnimalComesFromWhenItIsLight) {
    TreeController& tree = Plant({5, -2, 0});
    const MovementNode& centre = *ground_->GetNode(Engine::Vector2(5, -2), false);
    // The rabbit's place is 2 to the side of the tree and 1 up, on either side.
    MovementNode& left = *ground_->GetNode(centre.position + Engine::Vector2(-2, 1), false);
    MovementNode& right = *ground_->GetNode(centre.position + Engine::Vector2(2, 1), false);
    struct Case {
        float from;
        int leftWeight, rightWeight;
        bool prepared;
        Direction side;
    };
    for (const Case& c :
         {Case{-3, 0, 0, true, Direction::Left}, Case{-3, 20, 99, true, Direction::Right},
          Case{-3, 20, 100, false, Direction::Centre}, Case{12, 0, 0, true, Direction::Right},
          Case{12, 99, 20, true, Direction::Left}, Case{12, 100, 20, false, Direction::Centre}}) {
        AnimalController& rabbit = Visitor("rabbit", {c.from, 0, 0});
        rabbit.VisitingTree = &tree;
        // Cleared so that the check below proves the call itself sets the map, even when it then
        // refuses.
        rabbit.AnimalMovement->TargetMap = nullptr;
        ground_->CalculateWeights();  // this frame's weights, which the test then sets
        left.weight = c.leftWeight;
        right.weight = c.rightWeight;
        const std::string row =
            std::to_string(c.from) + " " + std::to_string(c.leftWeight) + "/" + std::to_string(c.rightWeight);

        // The meeting is forced in every row, yet the heavy rows are still refused: forcing
        // removes the timeout, not the limit on weights.
        EXPECT_EQ(interactions_->PrepareInteraction(rabbit, Interaction("peck"), true), c.prepared) << row;
        EXPECT_EQ(rabbit.AnimalMovement->TargetMap.Get(), ground_) << row;  // set either way
        EXPECT_EQ(rabbit.InteractFrom, c.side) << row;
        // Null in the two refused rows, where there is nothing more to check.
        if (AnimalInteractionTarget* meeting = Meeting(rabbit)) {
            EXPECT_EQ(meeting->GetSceneObject().name, "rabbit : tree");
            EXPECT_EQ(meeting->GetTransform().Position(), Engine::Vector3(centre.position, 0));
            EXPECT_FALSE(meeting->hasTimeout);  // forced
            EXPECT_EQ(meeting->animalCount, 1);
            rabbit.NotifyReady();
            EXPECT_TRUE(rabbit.animator->GetBool("Peck"));
            world_->DestroyImmediate(meeting->GetSceneObject());
        }
        world_->DestroyImmediate(rabbit.GetSceneObject());
        Step();
    }
    // The tree is still standing, but a tree meeting uses the one the animal is visiting and does
    // not look for another.
    AnimalController& stray = Visitor("rabbit", {0, 0, 0});  // visiting no tree
    EXPECT_FALSE(interactions_->PrepareInteraction(stray, Interaction("peck"), false));
}

// The spot is drawn at random, so the test repeats forty times: each draw must lie within the
// bounds, and together the draws must have used both sides of the tree.
TEST_F(InteractionTest, APlayerMeetingStandsOnAFreeCellNearTheTree) {
    TreeController& tree = Plant({-6, -2, 0});
    std::set<Direction> sides;
    for (int i = 0; i < 40; ++i) {
        AnimalController& rabbit = Visitor("rabbit", {-6, 0, 0});
        rabbit.VisitingTree = &tree;
        ASSERT_TRUE(interactions_->PrepareInteraction(rabbit, Interaction("pose"), false));
        const AnimalInteractionTarget& meeting = *Meeting(rabbit);
        EXPECT_EQ(meeting.GetSceneObject().name, "rabbit : player");
        const Engine::Vector3 at = meeting.GetTransform().Position();
        // at.x + 6 is the distance from the tree at x = -6. The gameplay area is 8 wide, so the
        // meeting may be up to 4 to either side, and at least 0.5 away, half the width Plant gives
        // the tree.
        EXPECT_LE(std::abs(at.x + 6), 4);
        EXPECT_GE(std::abs(at.x + 6), 0.5f);  // off the trunk
        // The animal comes from the side the tree is on. A meeting at x = -3 is to the right of
        // the tree, so the rabbit takes the left.
        EXPECT_EQ(rabbit.InteractFrom, at.x > -6 ? Direction::Left : Direction::Right);
        sides.insert(rabbit.InteractFrom);
        world_->DestroyImmediate(meeting.GetSceneObject());
        world_->DestroyImmediate(rabbit.GetSceneObject());
    }
    EXPECT_EQ(sides, (std::set<Direction>{Direction::Left, Direction::Right}));
}

// Staging an interaction clears the tree's present visitors and spawns the animals the interaction
// needs. It relies on the setup here: a level context with a chosen node, a spawner for the
// manager and registered keys for the species.
TEST_F(InteractionTest, AStagedInteractionBringsAFreshCastToTheTreeBeingPlayed) {
    TreeController& tree = Plant({0, -2, 0});
    auto* levels = library_.Find<Ostrello::ContextManager>("assets/levels");
    hub_->levelContext = levels;
    levels->SetObject(hub_->Nodes.front().Get());
    Engine::SceneObject& spawner = Create("Spawner");
    interactions_->animalSpawner = &spawner.AddComponent<AnimalSpawner>();
    std::vector<Engine::Object*> species;
    for (AnimalEntity* each : library_.All<AnimalEntity>()) species.push_back(each);
    Ostrello::Key::InitializeKeys(species);  // the staging draws from the registered animals
    // The old visitor is of the very kind "sniff" needs as a partner, so the test would notice if
    // it were reused.
    AnimalController& old = Visitor("hedgehog", {-2, 0, 0});
    old.VisitingTree = &tree;

    interactions_->TryStartInteraction(&Interaction("sniff"));
    // The old visitor is marked at once, but the scene is counted only after a step, when it has
    // gone and the newcomers are there.
    EXPECT_TRUE(old.GetSceneObject().IsMarkedForDestruction());
    Step();
    ASSERT_EQ(AnimalController::SceneAnimals().size(), 2u);
    // The animal that starts the interaction comes first in the list and its partner second.
    AnimalController& rabbit = *AnimalController::SceneAnimals()[0];
    AnimalController& hedgehog = *AnimalController::SceneAnimals()[1];
    EXPECT_EQ(rabbit.ID()->BaseName(), "rabbit");
    EXPECT_EQ(hedgehog.ID()->BaseName(), "hedgehog");
    for (AnimalController* animal : {&rabbit, &hedgehog}) EXPECT_EQ(animal->VisitingTree.Get(), &tree);
    ASSERT_TRUE(Meeting(rabbit));
    EXPECT_EQ(Meeting(hedgehog), Meeting(rabbit));  // the newcomer, not the visitor that left
    // A staged meeting is a forced one, so it does not time out.
    EXPECT_FALSE(Meeting(rabbit)->hasTimeout);

    interactions_->TryStartInteraction(&Interaction("peck"));  // the tree is no animal to bring
    Step();
    ASSERT_EQ(AnimalController::SceneAnimals().size(), 1u);
    EXPECT_EQ(AnimalController::SceneAnimals()[0]->ID()->BaseName(), "rabbit");
    // Checked before the failing case, so that the single error counted after it can only come
    // from "scare".
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 0);

    interactions_->TryStartInteraction(&Interaction("scare"));  // no bat can come
    Step();
    EXPECT_EQ(AnimalController::SceneAnimals().size(), 1u);  // the hedgehog came, and waits alone
    EXPECT_FALSE(Meeting(*AnimalController::SceneAnimals()[0]));
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 1);
    log_.Clear();
}

TEST_F(InteractionTest, ABehaviourTriggerNoticesThePartnersInRange) {
    AnimalController& rabbit = Visitor("rabbit", {0, 0, 0});
    // Switched off while the trigger is added and filled in, so that its range and interactions
    // are in place when it wakes and derives its table and squared range from them.
    rabbit.GetSceneObject().SetActive(false);
    auto& trigger = rabbit.GetSceneObject().AddComponent<AnimalBehaviourTrigger>();
    trigger.range = 2;
    trigger.updateInterval = 0.1f;  // a frame is at most a third of a second
    for (const char* name : {"greet", "sniff", "play", "scare"})
        trigger.interactions.emplace_back(&Interaction(name));
    rabbit.GetSceneObject().SetActive(true);
    // Only the rabbit's own entry is left out; the first interaction listed for a kind wins.
    auto kind = [&](const char* name) {
        return library_.Find<Ostrello::Entity>("assets/animals/" + std::string(name));
    };
    // "ground" is a kind that covers several species. In the cases below it matches the hedgehog
    // and the rabbit but not the bat.
    const std::vector<AnimalBehaviourTrigger::EntityInteraction> expected{
        {kind("hedgehog"), &Interaction("sniff")},
        {kind("ground"), &Interaction("play")},
        {kind("bat"), &Interaction("scare")}};
    EXPECT_EQ(trigger.entityInteractions, expected);
    // Distances are compared squared, and the limit is outside the range: a bat at 1.9 gives 3.61,
    // below 4, and is noticed, while one at 2 gives exactly 4 and is not.
    EXPECT_FLOAT_EQ(trigger.rangeSqr, 4);

    struct Case {
        const char* other;
        float x;
        bool interrupted;
        std::set<const AnimalInteractionData*> chosen;
    };
    // A hedgehog matches both its own entry and "ground", so either interaction may be chosen.
    // Another rabbit matches only "ground", because the rabbit's own entry was left out.
    for (const Case& c : {Case{"bat", 1.9f, true, {&Interaction("scare")}}, Case{"bat", 2, false, {}},
                          Case{"hedgehog", 1, true, {&Interaction("sniff"), &Interaction("play")}},
                          Case{"rabbit", 1, true, {&Interaction("play")}}}) {
        AnimalController& other = Visitor(c.other, {c.x, 0, 0});
        std::set<const AnimalInteractionData*> chosen;
        // The choice between matching interactions is random; thirty rounds give both of the
        // hedgehog's a chance to turn up in the set.
        for (int i = 0; i < 30; ++i) {
            Step(1, 1.0 / 3);  // past the interval and its offset
            // The fallback is true, so a row that expects no interruption passes only if the
            // trigger really stored false. In the other rows a missing memory would show up as a
            // null in the chosen set.
            EXPECT_EQ(rabbit.machine->GetMemory("Interrupted", true), c.interrupted)
                << c.other << " at " << c.x;
            if (c.interrupted)
                chosen.insert(
                    rabbit.machine->GetMemory<AnimalInteractionData*>("InterruptInteraction", nullptr));
        }
        EXPECT_EQ(chosen, c.chosen) << c.other;
        world_->DestroyImmediate(other.GetSceneObject());
        // Clears what the machine remembers, so that an interruption from this row is not read as
        // the result of the next.
        rabbit.machine->Reset();
    }
}

}  // namespace
