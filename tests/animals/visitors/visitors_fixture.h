/*
 * Sets up a world in which visiting animals can be tested without any real travel. The constructor
 * registers the still movement, loads the species, partners and interactions, then makes the
 * ground map and the interaction manager. Visitor assembles an animal by hand and can give it a
 * tree that advances only at the test's call, while the templates describe animals with the same
 * machine and movement for code that creates them from content. Orders go through the base
 * movement as usual; only the travelling is left out, and Arrive stands in for its end.
 */
#pragma once

#include <string>

#include "animals/behaviour_tree/utility_machine.h"
#include "animals/movement/base_animal_movement.h"
#include "animals/movement/movement_fixture.h"
#include "animals/spawning/animal_entity.h"
#include "animals/visitors/animal_controller.h"
#include "animals/visitors/animal_interaction_data.h"
#include "animals/visitors/interaction_manager.h"
#include "engine/animation/animator_controller.h"

namespace Testing {

/// A movement that goes nowhere by itself: it counts its orders and interruptions, and the test
/// says when it arrives.
class StillMovement : public BaseAnimalMovement {
public:
    // Counts the order, then leaves the rest to the base class, so targets and movement state are
    // handled as for a real movement.
    void Move(const Ostrello::Target& newTarget) override {
        ++moves;
        BaseAnimalMovement::Move(newTarget);
    }
    // Does not call the base version: it counts and stops the animal but leaves the machine's
    // memory alone. A test that finds HasTarget cleared after an interruption is therefore not
    // seeing the work of this method.
    void Interrupted() override {
        ++interruptions;
        canMove = false;
    }
    /// Arrives where it was sent.
    void Arrive() { StoppedMoving(); }

    int moves = 0;
    int interruptions = 0;

protected:
    // With both updates empty, Step can pass any amount of time without moving the animal or
    // ending its order.
    void UpdateMovement() override {}
    void UpdateAnimation() override {}
};

/// Visitors of three kinds (a rabbit and a hedgehog, both ground animals, and a bat), the partner
/// kinds of the tree and the player, and interactions between them, over a ground map of 40 by 10
/// cells centred on the origin.
class VisitorsTest : public MovementTest {
public:
    // Takes the world down while the inherited library and log still exist, whatever order the
    // base class would destroy them in.
    ~VisitorsTest() override { world_.reset(); }

protected:
    VisitorsTest() {
        // Has to come before Load, because the templates in the content name StillMovement as a
        // component.
        Engine::TypeRegistry::Add<StillMovement, BaseAnimalMovement>("StillMovement");
        Load(Content());
        ground_ = &Map(MovementMap::MovementType::Ground, {40, 10});
        Engine::SceneObject& managers = Create("Interactions");
        interactions_ = &managers.AddComponent<InteractionManager>();
        interactions_->treeEntity = library_.Find<Ostrello::Entity>("assets/partners/tree");
        interactions_->playerEntity = library_.Find<Ostrello::Entity>("assets/partners/player");
    }

    // Each interaction covers a different pairing: greet needs two of one kind, sniff two
    // different kinds, peck the tree and pose the player, while alone has a single participant.
    // Play names the parent kind ground, which both rabbit and hedgehog have, and scare leaves the
    // rabbit out. The bat has neither parent nor template.
    static Engine::ContentFiles Content() {
        return {
            {"assets/animals/ground.yaml", "Entity: {id: 900}"},
            {"assets/animals/rabbit.yaml",
             "AnimalEntity: {id: 901, parent: assets/animals/ground, template: templates/rabbit}"},
            {"assets/animals/hedgehog.yaml",
             "AnimalEntity: {id: 902, parent: assets/animals/ground, template: templates/hedgehog}"},
            {"assets/animals/bat.yaml", "AnimalEntity: {id: 903}"},
            {"assets/partners/tree.yaml", "Entity: {id: 910}"},
            {"assets/partners/player.yaml", "Entity: {id: 911}"},
            {"assets/levels.yaml", "ContextManager: {id: 930}"},
            {"assets/interactions/greet.yaml",
             "AnimalInteractionData: {id: 920, animatorTrigger: Greet, interactionSettings: [{entity: "
             "assets/animals/rabbit, offset: [1, 0]}, {entity: assets/animals/rabbit, offset: [1, 0]}]}"},
            {"assets/interactions/sniff.yaml",
             "AnimalInteractionData: {id: 921, animatorTrigger: Sniff, interactionSettings: [{entity: "
             "assets/animals/rabbit, offset: [1.5, 0.5]}, {entity: assets/animals/hedgehog, offset: [1, "
             "0]}]}"},
            {"assets/interactions/peck.yaml",
             "AnimalInteractionData: {id: 922, animatorTrigger: Peck, interactionSettings: [{entity: "
             "assets/animals/rabbit, offset: [2, 1]}, {entity: assets/partners/tree}]}"},
            {"assets/interactions/pose.yaml",
             "AnimalInteractionData: {id: 923, animatorTrigger: Pose, interactionSettings: [{entity: "
             "assets/animals/rabbit}, {entity: assets/partners/player}]}"},
            {"assets/interactions/alone.yaml",
             "AnimalInteractionData: {id: 924, animatorTrigger: Alone, interactionSettings: [{entity: "
             "assets/animals/rabbit}]}"},
            {"assets/interactions/play.yaml",
             "AnimalInteractionData: {id: 925, animatorTrigger: Play, interactionSettings: [{entity: "
             "assets/animals/rabbit}, {entity: assets/animals/ground}]}"},
            {"assets/interactions/scare.yaml",
             "AnimalInteractionData: {id: 926, animatorTrigger: Scare, interactionSettings: [{entity: "
             "assets/animals/hedgehog}, {entity: assets/animals/bat}]}"},
            {"animation/visitor.yaml",
             "AnimatorController:\n  parameters: [{name: Interacting, type: Bool}, {name: Greet, type: "
             "Trigger}, "
             "{name: GreetLeft, type: Trigger}, {name: GreetRight, type: Trigger}, {name: Sniff, type: "
             "Trigger}, "
             "{name: Peck, type: Trigger}, {name: Pose, type: Trigger}, {name: Flip, type: Trigger}]\n"
             "  layers: [{name: Base, states: [{name: Idle}]}]"},
            {"templates/rabbit.yaml",
             "name: Rabbit\ncomponents:\n  - UtilityMachine: {initializeOnStart: false}\n  - StillMovement: "
             "{}\n"
             "  - AnimalController: {id: assets/animals/rabbit}"},
            {"templates/hedgehog.yaml",
             "name: Hedgehog\ncomponents:\n  - UtilityMachine: {initializeOnStart: false}\n"
             "  - StillMovement: {}\n  - AnimalController: {id: assets/animals/hedgehog}"},
        };
    }

    /// A visitor of `species` at `at`, with a still movement and an animator; with `tree`, its
    /// machine runs that tree asset, ticked only by the test.
    AnimalController& Visitor(const std::string& species, Engine::Vector3 at, const std::string& tree = "") {
        Engine::SceneObject& object = Create(species);
        object.GetTransform().SetPosition(at);
        // Kept inactive until the id and the animator's controller are set, so that activation
        // does not meet a half-built animal.
        object.SetActive(false);
        auto& machine = object.AddComponent<Ostrello::UtilityMachine>();
        machine.initializeOnStart = false;
        object.AddComponent<StillMovement>();
        object.AddComponent<Engine::Animator>().SetController(
            library_.Find<Engine::AnimatorController>("animation/visitor"));
        auto& animal = object.AddComponent<AnimalController>();
        animal.id = library_.Find<AnimalEntity>("assets/animals/" + species);
        object.SetActive(true);
        // Initialises the machine by hand, because initializeOnStart is off, and only after the
        // tree has been assigned. Disabling it afterwards keeps Step from ticking the tree as
        // well, which would upset counts such as moves. Without a tree the machine is never
        // initialised here and serves as plain memory.
        if (!tree.empty()) {
            machine.masterNode = library_.Find<Ostrello::NodeTree>(tree);
            machine.Initialize();
            machine.SetEnabled(false);
        }
        return animal;
    }
    static StillMovement& Movement(AnimalController& animal) {
        // The cast throws std::bad_cast if the animal has another kind of movement, so a wrong
        // setup shows at once.
        return dynamic_cast<StillMovement&>(*animal.AnimalMovement);
    }
    // Gives the library's own asset, not a copy, so its address can be stored in a meeting or in
    // memory.
    AnimalInteractionData& Interaction(const std::string& name) {
        return *library_.Find<AnimalInteractionData>("assets/interactions/" + name);
    }

    // Both point to components owned by the world and are valid only until it is reset.
    MovementMap* ground_ = nullptr;
    InteractionManager* interactions_ = nullptr;
};

}  // namespace Testing
