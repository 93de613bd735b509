/*
 * Builds a small tree in code so that a test can grow it without shipped content. A test first
 * binds parts to symbols and adds levels and rules, all of which collect in one shared tree asset;
 * placing or growing then wires a new scene object to that asset. The scene objects hold plain
 * pointers into the fixture, so the fixture must outlive the world.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "garden/model/grow_operation.h"
#include "garden/model/tree_data.h"
#include "garden/model/tree_part.h"
#include "garden/registration.h"
#include "garden/tree/tree_controller.h"
#include "services/services_fixture.h"

namespace Testing {

// A count of zero or less gives an empty string.
inline std::string Repeat(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

/// A tree asset made in code, its parts on scene objects, and a tree object with a ribbon and
/// one leaf system for each leaf key.
class TreeTest : public ServicesTest {
public:
    // Derived members are destroyed before those of the base, so without this the trees in the
    // world would outlive the data and levels they point to.
    ~TreeTest() override { world_.reset(); }

protected:
    TreeTest() {
        RegisterGardenTypes();
        data_ = std::make_unique<TreeData>();
        data_->name = "Tree";
        // A fixed seed keeps the grown shape the same from run to run.
        data_->randomizeSeed = false;
        data_->seed = "1";
        data_->rules.clear();
        data_->replacementRules.clear();
    }

    template <class Part>
    Part& Bind(char16_t key) {
        // The name carries the symbol's numeric code, so u'F' gives "Part 70".
        auto& object = Create("Part " + std::to_string(int{key}));
        Part& part = object.AddComponent<Part>();
        data_->parts.push_back({key, &part});
        data_->OnAfterDeserialize();
        return part;
    }
    // Adds to the rules already there, even for a key that has one.
    void Rule(char16_t key, std::string rule, bool mirror = false) {
        TreeRule made;
        made.key = key;
        made.rule = std::move(rule);
        made.autoMirror = mirror;
        data_->rules.push_back(made);
        data_->OnAfterDeserialize();
    }
    GrowOperation& Level(int branchIterations, float growthUpperLimit) {
        // Each level has its own allocation, so the returned reference and the asset's pointer
        // stay valid when the vector grows.
        levels_.push_back(std::make_unique<GrowOperation>());
        levels_.back()->branchIterations = branchIterations;
        levels_.back()->growthUpperLimit = growthUpperLimit;
        data_->growthOperations.emplace_back(levels_.back().get());
        return *levels_.back();
    }
    /// A tree object whose rules turn "X" into `path` in one pass, grown at once.
    TreeController& Grow(const std::string& path, const std::vector<std::string>& leafKeys = {}) {
        TreeController& controller = Place(path, leafKeys);
        controller.Generate();
        return controller;
    }
    /// The same tree object, left to grow in its first frame as a planted tree does.
    TreeController& Place(const std::string& path, const std::vector<std::string>& leafKeys = {}) {
        // A second call replaces the path instead of adding a rival rule, but earlier trees share
        // this data and see the change too.
        std::erase_if(data_->rules, [](const TreeRule& rule) { return rule.key == u'X'; });
        Rule(u'X', path);
        data_->iterations = 1;
        auto& object = Create("Tree");
        auto& filter = object.AddComponent<Engine::MeshFilter>();
        object.AddComponent<Engine::MeshRenderer>();
        TreeController& controller = object.AddComponent<TreeController>();
        controller.meshFilter = &filter;
        controller.data = data_.get();
        for (const std::string& key : leafKeys) {
            auto& leaves = Create(key);
            leaves.SetParent(&object);
            auto& system = leaves.AddComponent<Engine::ParticleSystem>();
            system.main.playOnStart = false;
            leaves.AddComponent<Engine::ParticleSystemRenderer>();
            auto& leafSystem = leaves.AddComponent<LeafParticleSystem>();
            leafSystem.key = key;
            controller.leafParticleSystems.emplace_back(&leafSystem);
        }
        return controller;
    }

    std::unique_ptr<TreeData> data_;
    std::vector<std::unique_ptr<GrowOperation>> levels_;
};

}  // namespace Testing
