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
#include "animals/planner/action_node.h"
#include "animals/planner/action_planner.h"
#include "animals/sensors/damager.h"
#include "animals/sensors/dynamic_sensor.h"
#include "animals/sensors/global_sensor.h"
#include "animals/sensors/range_filters.h"
#include "animals/sensors/sensor.h"
#include "animals/sensors/status_effect.h"
#include "animals/sensors/targeter.h"
#include "engine/object/type_registry.h"

namespace {

// The framework's behaviour trees and agent memory.
void RegisterBehaviourTypes() {
    using namespace Ostrello;
    using Engine::TypeRegistry;

    TypeRegistry::AddRecord<DynamicValueFilter>("DynamicValueFilter");
    TypeRegistry::Add<AIMachine, Engine::Component>("AIMachine");
    TypeRegistry::AddRecord<UtilityMachine::Primer>("UtilityMachine.Primer");
    TypeRegistry::Add<UtilityMachine, AIMachine>("UtilityMachine");

    TypeRegistry::AddEnum<Node::ExitCondition>("Node.ExitCondition",
                                               {{"NONE", Node::ExitCondition::NONE},
                                                {"FAIL", Node::ExitCondition::FAIL},
                                                {"SUCCESS", Node::ExitCondition::SUCCESS}});
    TypeRegistry::AddEnum<CompositeNode::SortMethod>("CompositeNode.SortMethod",
                                                     {{"NONE", CompositeNode::SortMethod::NONE},
                                                      {"RANDOM", CompositeNode::SortMethod::RANDOM},
                                                      {"HEURISTICS", CompositeNode::SortMethod::HEURISTICS}});
    TypeRegistry::Add<Node, Engine::Asset>("Node");
    TypeRegistry::Add<LeafNode, Node>("LeafNode");
    TypeRegistry::Add<CompositeNode, Node>("CompositeNode");
    TypeRegistry::Add<DecoratorNode, Node>("DecoratorNode");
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

    TypeRegistry::Add<ActionNode, LeafNode>("ActionNode");
    TypeRegistry::Add<ActionPlanner, CompositeNode>("ActionPlanner");

    TypeRegistry::Add<Sensor, Engine::Component>("Sensor");
    TypeRegistry::Add<DynamicSensor, Sensor>("DynamicSensor");
    TypeRegistry::Add<GlobalSensor, Sensor>("GlobalSensor");
    TypeRegistry::Add<SmellFilter, Engine::Asset>("SmellFilter");
    TypeRegistry::Add<SoundFilter, Engine::Asset>("SoundFilter");
    TypeRegistry::Add<StatusEffect, Key>("StatusEffect");
    TypeRegistry::Add<Targeter, LeafNode>("Targeter");
    TypeRegistry::AddEnum<Damager::DamageMethod>("Damager.DamageMethod",
                                                 {{"OVERLAP_SPHERE", Damager::DamageMethod::OVERLAP_SPHERE},
                                                  {"RAYCAST", Damager::DamageMethod::RAYCAST}});
    TypeRegistry::Add<Damager, Engine::Component>("Damager");
}

}  // namespace

void RegisterAnimalTypes() { RegisterBehaviourTypes(); }
