/*
 * Describes the behaviour-tree framework and the animal visitors to the type registry, each type
 * with the name it goes by and each class with its base. `RegisterAnimalTypes` makes two passes:
 * the framework's machines, nodes and sensors, then the game's own types, several of which derive
 * from the first group. Where a base is registered here it comes before the types derived from it,
 * and an enum or record nested in a class comes before that class. A new type keeps to this order
 * when it is added below its base.
 */
#include "animals/registration.h"

#include "animals/behaviour_tree/composite_node.h"
#include "animals/behaviour_tree/decorator_node.h"
#include "animals/behaviour_tree/leaf_node.h"
#include "animals/behaviour_tree/node_tree.h"
#include "animals/behaviour_tree/nodes/agent_leaves.h"
#include "animals/behaviour_tree/nodes/composites.h"
#include "animals/behaviour_tree/nodes/decorators.h"
#include "animals/behaviour_tree/nodes/filter.h"
#include "animals/behaviour_tree/nodes/tester.h"
#include "animals/behaviour_tree/nodes/waits.h"
#include "animals/behaviour_tree/tree_connector.h"
#include "animals/behaviour_tree/utility_machine.h"
#include "animals/memory/ai_machine.h"
#include "animals/memory/dynamic_value_filter.h"
#include "animals/movement/flying_movement.h"
#include "animals/movement/ground_movement.h"
#include "animals/movement/hybrid_movement.h"
#include "animals/movement/movement_map.h"
#include "animals/movement/movement_state_behaviours.h"
#include "animals/movement/noise_animation.h"
#include "animals/movement/obstacle.h"
#include "animals/planner/action_node.h"
#include "animals/planner/action_planner.h"
#include "animals/sensors/damager.h"
#include "animals/sensors/dynamic_sensor.h"
#include "animals/sensors/global_sensor.h"
#include "animals/sensors/range_filters.h"
#include "animals/sensors/sensor.h"
#include "animals/sensors/status_effect.h"
#include "animals/sensors/targeter.h"
#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawn_system.h"
#include "animals/spawning/animal_spawner.h"
#include "animals/visitors/animal_behaviour_trigger.h"
#include "animals/visitors/animal_controller.h"
#include "animals/visitors/animal_interaction_data.h"
#include "animals/visitors/animal_interaction_target.h"
#include "animals/visitors/hide_spot.h"
#include "animals/visitors/interaction_manager.h"
#include "animals/visitors/nodes/interaction_nodes.h"
#include "animals/visitors/nodes/move_nodes.h"
#include "animals/visitors/nodes/visitor_nodes.h"
#include "engine/object/type_registry.h"

namespace {

// The framework's behaviour trees and agent memory.
void RegisterBehaviourTypes() {
    using namespace Ostrello;
    using Engine::TypeRegistry;

    // A record is given without a base, unlike the classes, whose second template argument names
    // the one they derive from. An action's condition and a planner's goal are both held in this
    // record.
    TypeRegistry::AddRecord<DynamicValueFilter>("DynamicValueFilter");
    TypeRegistry::Add<AIMachine, Engine::Component>("AIMachine");
    // The dot takes the place of the `::` in the C++ name, outer type first. The string is written
    // by hand, so renaming the class leaves the registered name as it was.
    TypeRegistry::AddRecord<UtilityMachine::Primer>("UtilityMachine.Primer");
    TypeRegistry::Add<UtilityMachine, AIMachine>("UtilityMachine");

    // Each enumerator is paired with its name by hand, since the language keeps no such names at
    // run time. One that is added to the enum has no name in this table until it is listed here
    // too.
    TypeRegistry::AddEnum<Ostrello::Node::ExitCondition>(
        "Node.ExitCondition", {{"NONE", Ostrello::Node::ExitCondition::NONE},
                               {"FAIL", Ostrello::Node::ExitCondition::FAIL},
                               {"SUCCESS", Ostrello::Node::ExitCondition::SUCCESS}});
    TypeRegistry::AddEnum<CompositeNode::SortMethod>("CompositeNode.SortMethod",
                                                     {{"NONE", CompositeNode::SortMethod::NONE},
                                                      {"RANDOM", CompositeNode::SortMethod::RANDOM},
                                                      {"HEURISTICS", CompositeNode::SortMethod::HEURISTICS}});
    // `Node` is written with its namespace because a using-directive does not hide other
    // declarations: the bare name would become ambiguous as soon as a global `Node` came into
    // view.
    TypeRegistry::Add<Ostrello::Node, Engine::Asset>("Node");
    TypeRegistry::Add<LeafNode, Ostrello::Node>("LeafNode");
    TypeRegistry::Add<CompositeNode, Ostrello::Node>("CompositeNode");
    TypeRegistry::Add<DecoratorNode, Ostrello::Node>("DecoratorNode");
    // A whole tree is itself a decorator, and a connector is a leaf, so these two follow the basic
    // kinds of node that they are built on.
    TypeRegistry::Add<NodeTree, DecoratorNode>("NodeTree");
    TypeRegistry::Add<TreeConnector, LeafNode>("TreeConnector");

    TypeRegistry::Add<Sequence, CompositeNode>("Sequence");
    TypeRegistry::Add<Selector, CompositeNode>("Selector");
    TypeRegistry::Add<Splitter, CompositeNode>("Splitter");
    TypeRegistry::Add<Filter, DecoratorNode>("Filter");
    TypeRegistry::Add<Inverter, DecoratorNode>("Inverter");
    TypeRegistry::Add<Repeater, DecoratorNode>("Repeater");
    TypeRegistry::Add<Succeeder, DecoratorNode>("Succeeder");
    TypeRegistry::Add<Throttle, DecoratorNode>("Throttle");
    TypeRegistry::Add<Wait, LeafNode>("Wait");
    TypeRegistry::Add<Pause, LeafNode>("Pause");
    TypeRegistry::Add<Tester, LeafNode>("Tester");
    TypeRegistry::Add<Animate, LeafNode>("Animate");
    TypeRegistry::Add<SendMessage, LeafNode>("SendMessage");
    TypeRegistry::Add<Wander, LeafNode>("Wander");

    // `ActionPlanner` picks out its children with a `dynamic_cast` to `ActionNode`. A concrete
    // action therefore takes part in plans through its C++ base class; a child of another kind is
    // passed over.
    TypeRegistry::Add<ActionNode, LeafNode>("ActionNode");
    TypeRegistry::Add<ActionPlanner, CompositeNode>("ActionPlanner");

    TypeRegistry::Add<Sensor, Engine::Component>("Sensor");
    TypeRegistry::Add<DynamicSensor, Sensor>("DynamicSensor");
    TypeRegistry::Add<GlobalSensor, Sensor>("GlobalSensor");
    // Both filters also implement `IFilter`, which the pair of types given here does not mention.
    // `Sensor` holds them as plain objects in `interestFilterObjects` and picks out the filters
    // among them itself.
    TypeRegistry::Add<SmellFilter, Engine::Asset>("SmellFilter");
    TypeRegistry::Add<SoundFilter, Engine::Asset>("SoundFilter");
    TypeRegistry::Add<StatusEffect, Key>("StatusEffect");
    TypeRegistry::Add<Targeter, LeafNode>("Targeter");
    // `Damager::Damage` tests for `RAYCAST` and treats any other value as the sphere, so a further
    // method needs its own branch there as well as its name in this table.
    TypeRegistry::AddEnum<Damager::DamageMethod>("Damager.DamageMethod",
                                                 {{"OVERLAP_SPHERE", Damager::DamageMethod::OVERLAP_SPHERE},
                                                  {"RAYCAST", Damager::DamageMethod::RAYCAST}});
    TypeRegistry::Add<Damager, Engine::Component>("Damager");
}

// The game's visitors: where they may go, how they move, when they come and what they do.
void RegisterVisitorTypes() {
    using Engine::TypeRegistry;

    // The names repeat the spelling of the enumerators, capitals included: `Ground` here, but
    // `NONE` or `RAYCAST` among the framework's enums.
    TypeRegistry::AddEnum<MovementMap::MovementType>("MovementMap.MovementType",
                                                     {{"Ground", MovementMap::MovementType::Ground},
                                                      {"Air", MovementMap::MovementType::Air},
                                                      {"Tree", MovementMap::MovementType::Tree}});
    TypeRegistry::Add<MovementMap, NodeMapBase>("MovementMap");
    TypeRegistry::Add<Obstacle, Engine::Component>("Obstacle");
    TypeRegistry::Add<ObstacleManager, Engine::Component>("ObstacleManager");

    TypeRegistry::Add<BaseAnimalMovement, Engine::Component>("BaseAnimalMovement");
    TypeRegistry::Add<GroundMovement, BaseAnimalMovement>("GroundMovement");
    TypeRegistry::Add<FlyingMovement, BaseAnimalMovement>("FlyingMovement");
    // The base is `FlyingMovement` and not `BaseAnimalMovement`, so by its registered bases a
    // hybrid counts as a flyer and as an animal movement, but not as a `GroundMovement`.
    TypeRegistry::Add<HybridMovement, FlyingMovement>("HybridMovement");
    TypeRegistry::Add<NoiseAnimation, Engine::Component>("NoiseAnimation");
    TypeRegistry::Add<StateCounter, Engine::StateMachineBehaviour>("StateCounter");
    TypeRegistry::Add<StateMoveControl, Engine::StateMachineBehaviour>("StateMoveControl");
    TypeRegistry::Add<StateParticlePlayer, Engine::StateMachineBehaviour>("StateParticlePlayer");
    TypeRegistry::Add<AnimationStateTracker, Engine::StateMachineBehaviour>("AnimationStateTracker");

    TypeRegistry::AddEnum<AnimalEntity::EntryPosition>(
        "AnimalEntity.EntryPosition",
        {{"Random", AnimalEntity::EntryPosition::Random}, {"Sides", AnimalEntity::EntryPosition::Sides}});
    // No using-directive for `Ostrello` is in force in this function, so the framework's bases are
    // written with their namespace, while the visitors' own types are found in the global one.
    TypeRegistry::Add<AnimalEntity, Ostrello::TemplateConnection>("AnimalEntity");
    TypeRegistry::Add<AnimalSpawnSystem, Engine::Component>("AnimalSpawnSystem");
    TypeRegistry::Add<AnimalSpawner, Engine::Component>("AnimalSpawner");

    TypeRegistry::AddRecord<AnimalInteractionData::InteractionSettings>(
        "AnimalInteractionData.InteractionSettings");
    TypeRegistry::Add<AnimalInteractionData, Ostrello::Key>("AnimalInteractionData");
    TypeRegistry::Add<AnimalInteractionTarget, Engine::Component>("AnimalInteractionTarget");
    TypeRegistry::Add<AnimalController, Engine::Component>("AnimalController");
    TypeRegistry::Add<HideSpot, Engine::Component>("HideSpot");
    TypeRegistry::Add<HideSpotManager, Engine::Component>("HideSpotManager");
    TypeRegistry::AddEnum<InteractionManager::InteractDirection>(
        "InteractionManager.InteractDirection", {{"Centre", InteractionManager::InteractDirection::Centre},
                                                 {"Left", InteractionManager::InteractDirection::Left},
                                                 {"Right", InteractionManager::InteractDirection::Right}});
    TypeRegistry::Add<InteractionManager, Engine::Component>("InteractionManager");
    TypeRegistry::Add<AnimalBehaviourTrigger, Ostrello::FastBehaviour>("AnimalBehaviourTrigger");

    TypeRegistry::Add<Move, Ostrello::LeafNode>("Move");
    TypeRegistry::Add<MoveToExit, Move>("MoveToExit");
    TypeRegistry::Add<MoveToHide, Move>("MoveToHide");
    TypeRegistry::Add<PrepareInteraction, Ostrello::DecoratorNode>("PrepareInteraction");
    TypeRegistry::Add<NotifyReady, Ostrello::LeafNode>("NotifyReady");
    TypeRegistry::Add<BehaviourTriggerInteraction, Ostrello::LeafNode>("BehaviourTriggerInteraction");
    TypeRegistry::Add<InteractionWait, Ostrello::LeafNode>("InteractionWait");
    TypeRegistry::Add<InterruptableWait, Ostrello::Wait>("InterruptableWait");
    TypeRegistry::Add<RandomHeuristicNode, Ostrello::DecoratorNode>("RandomHeuristicNode");
    TypeRegistry::Add<SetMemory, Ostrello::LeafNode>("SetMemory");
}

}  // namespace

void RegisterAnimalTypes() {
    // The framework goes first because the visitors build on it: `Move`, `PrepareInteraction` and
    // `InterruptableWait` name `LeafNode`, `DecoratorNode` and `Wait` as their bases, and those
    // are registered by this call.
    RegisterBehaviourTypes();
    RegisterVisitorTypes();
}
