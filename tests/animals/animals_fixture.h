#pragma once

#include <string>
#include <vector>

#include "animals/behaviour_tree/leaf_node.h"
#include "animals/behaviour_tree/node_tree.h"
#include "animals/behaviour_tree/utility_machine.h"
#include "animals/registration.h"
#include "engine/content/content_library.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/cloner.h"
#include "engine/scene/transform.h"
#include "engine/world_fixture.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"
#include "foundation/registration.h"
#include "garden/registration.h"
#include "services/registration.h"

namespace Testing {

/// A leaf that answers from a script, one result per tick (the last repeats), and counts its
/// begins and ticks.
class ScriptedLeaf : public Ostrello::LeafNode {
public:
    static void Describe(Engine::TypeBuilder<ScriptedLeaf>& type) {
        type.Field("results", &ScriptedLeaf::results).Field("heuristic", &ScriptedLeaf::heuristic);
    }

    int Heuristic() override { return heuristic; }
    void Begin() override {
        LeafNode::Begin();
        ++begins;
    }
    int Tick() override {
        ++ticks;
        if (results.empty()) return SUCCESS;
        return results[std::min(static_cast<std::size_t>(ticks), results.size()) - 1];
    }
    void Initialize() override {}

    std::vector<int> results;
    int heuristic = 0;
    int begins = 0;
    int ticks = 0;
};

/// A running world with the game's classes registered, content of the test's own, and agents that
/// run trees from it.
class AnimalsTest : public WorldTest {
public:
    ~AnimalsTest() override { world_.reset(); }  // agents go before the trees they cloned

protected:
    AnimalsTest() {
        Ostrello::RegisterFoundationTypes();
        Ostrello::RegisterServicesTypes();
        RegisterGardenTypes();
        RegisterAnimalTypes();
        Engine::TypeRegistry::Add<ScriptedLeaf, Ostrello::LeafNode>("ScriptedLeaf");
    }
    /// Loads content that must have no errors.
    void Load(const Engine::ContentFiles& files) {
        library_.Load(files);
        for (const auto& message : log_.Messages(Engine::Log::Level::Error)) ADD_FAILURE() << message;
        ASSERT_EQ(library_.ErrorCount(), 0);
    }

    /// An agent whose machine has cloned the tree at `path`, ticked only by `Tick`: the machine is
    /// disabled, so frames do not tick it.
    Ostrello::UtilityMachine& Agent(const std::string& path, const std::string& name = "Agent") {
        Engine::SceneObject& object = Create(name);
        auto& machine = object.AddComponent<Ostrello::UtilityMachine>();
        machine.initializeOnStart = false;
        machine.masterNode = library_.Find<Ostrello::NodeTree>(path);
        machine.Initialize();
        machine.SetEnabled(false);
        return machine;
    }

    /// The component T of a new copy of the template at `path`.
    template <class T>
    T& Placed(const std::string& path) {
        return *Engine::Instantiate(*library_.Template(path)).GetComponent<T>();
    }

    /// A small body at `at` that only the test moves, identified as the entity at `entity` if any.
    Engine::SceneObject& Body(const std::string& name, Engine::Vector3 at, const char* entity = nullptr) {
        Engine::SceneObject& object = Create(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetKinematic(true);
        body.SetUseGravity(false);
        if (entity)
            object.AddComponent<Ostrello::Identification>().SetKey(library_.Find<Ostrello::Entity>(entity));
        return object;
    }

    static int Tick(Ostrello::UtilityMachine& machine) { return machine.MasterNode()->Process(); }

    /// This agent's clone of the node named `name`.
    template <class T = Ostrello::Node>
    static T& Clone(Ostrello::UtilityMachine& machine, const std::string& name) {
        for (const auto& node : machine.MasterNode()->Nodes())
            if (node && node->name == name) return dynamic_cast<T&>(*node);
        throw std::runtime_error("no node " + name);
    }

    Engine::ContentLibrary library_;
};

}  // namespace Testing
