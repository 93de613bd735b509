#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../economy/economy_fixture.h"
#include "engine/scene/transform.h"
#include "foundation/content/asset_manager.h"
#include "foundation/contexts/context_manager.h"
#include "foundation/keys/key.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"

namespace Testing {

/// A garden of plots at the given x positions (in hierarchy order), a seed of two levels with its
/// economy and a tree template, the level and seed contexts, and an asset manager whose first
/// frame lets the garden load.
class HubTest : public EconomyTest {
protected:
    HubTest() {
        data_->id = 500;
        Bind<TreeBranch>(u'F');
        Rule(u'X', "FF");
        RegisterKeys();
        Ostrello::Key::InitializeKeys(std::vector<Engine::Object*>{data_.get()});
        levelContext_ = std::make_unique<Ostrello::ContextManager>();
        seedContext_ = std::make_unique<Ostrello::ContextManager>();
        seedContext_->SetObject(data_.get());

        MakeTemplate();
    }

    /// Builds the garden (again, as after a restart) and lets it load.
    HubController& Open(const std::vector<float>& plotsAt) {
        if (!Ostrello::AssetManager::AssetsReady()) Create("Assets").AddComponent<Ostrello::AssetManager>();
        auto& garden = Create("Garden");
        garden.SetActive(false);  // so that its fields are set before it starts, as content sets them
        for (std::size_t i = 0; i < plotsAt.size(); ++i) {
            auto& plot = garden.CreateChild("Plot " + std::to_string(i));
            plot.GetTransform().SetPosition({plotsAt[i], 0, 0});
            plot.AddComponent<LevelNode>();
        }
        hub_ = &garden.AddComponent<HubController>();
        hub_->levelContext = levelContext_.get();
        hub_->seedContext = seedContext_.get();
        garden.SetActive(true);
        Step();
        return *hub_;
    }
    /// As after a restart on the same store: the garden and its trees go, and a new one loads.
    void Restart() {
        world_->DestroyImmediate(hub_->GetSceneObject());
        HubController::SetLoaded(false);
        levelContext_->Clear();
    }
    /// The seed's template: a tree object as content makes it.
    void MakeTemplate() {
        auto& tree = Create("Oak");
        auto& filter = tree.AddComponent<Engine::MeshFilter>();
        tree.AddComponent<Engine::MeshRenderer>();
        auto& controller = tree.AddComponent<TreeController>();
        controller.meshFilter = &filter;
        controller.data = data_.get();
        controller.simulate = false;
        data_->seedTemplate = &controller;
    }
    LevelNode& Plot(std::size_t index) { return *hub_->Nodes.at(index); }
    /// An inactive object with `T`, to be set up before it starts.
    template <class T>
    T& Make(const std::string& name) {
        auto& object = Create(name);
        object.SetActive(false);
        return object.AddComponent<T>();
    }

    std::unique_ptr<Ostrello::ContextManager> levelContext_;
    std::unique_ptr<Ostrello::ContextManager> seedContext_;
    HubController* hub_ = nullptr;
};

}  // namespace Testing
