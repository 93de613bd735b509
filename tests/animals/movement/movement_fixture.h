#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animals/animals_fixture.h"
#include "animals/movement/movement_map.h"
#include "animals/movement/obstacle.h"
#include "engine/graphics/mesh.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/model/grow_operation.h"
#include "garden/model/tree_data.h"
#include "garden/model/tree_part.h"
#include "garden/tree/build_part.h"
#include "garden/tree/tree_controller.h"

namespace Testing {

/// Movement maps over a garden of trees made by hand, each on a plot of the garden's hub: a tree is
/// a mesh box, a gameplay area and a chain of bones at chosen places.
class MovementTest : public AnimalsTest {
public:
    ~MovementTest() override { world_.reset(); }  // the trees go before the parts they point at

protected:
    struct BonePlace {
        Engine::Vector3 position;
        bool bone = true;
        int parent = -1;  // index of an earlier part; -1 for the root
    };

    /// A map of `type` over `dimensions` centred at `at`, cells one unit wide.
    MovementMap& Map(MovementMap::MovementType type, Engine::Vector2 dimensions,
                     Engine::Vector3 at = {0, 0, 0}) {
        Engine::SceneObject& object = Create("Map");
        object.GetTransform().SetPosition(at);
        object.SetActive(false);  // made, and laid out, once its settings are in
        auto& map = object.AddComponent<MovementMap>();
        map.dimensions = dimensions;
        map.movementType = type;
        object.SetActive(true);
        return map;
    }

    /// A planted tree at `at` whose mesh spans `meshMin`..`meshMax` (its own coordinates), whose
    /// level's gameplay area has `areaSize`, and whose parts stand at `parts`.
    TreeController& Tree(Engine::Vector3 at, Engine::Vector3 meshMin, Engine::Vector3 meshMax,
                         Engine::Vector3 areaSize, const std::vector<BonePlace>& parts = {}) {
        levels_.push_back(std::make_unique<GrowOperation>());
        levels_.back()->gameplayArea = Engine::Bounds{{0, 0, 0}, areaSize / 2.0f};
        seeds_.push_back(std::make_unique<TreeData>());
        seeds_.back()->growthOperations.emplace_back(levels_.back().get());
        if (!hub_) hub_ = &Create("Garden").AddComponent<HubController>();
        Engine::SceneObject& plot = Create("Plot");
        plot.SetParent(&hub_->GetSceneObject());
        auto& level = plot.AddComponent<LevelNode>();
        hub_->Nodes.emplace_back(&level);
        Engine::SceneObject& object = Create("Tree");
        object.SetParent(&plot);
        object.GetTransform().SetPosition(at);
        auto& tree = object.AddComponent<TreeController>();
        tree.simulate = false;
        tree.SetEnabled(false);  // it stands as made: growing it would replace the parts below
        level.Tree = &tree;
        tree.data = seeds_.back().get();
        tree.mesh = std::make_unique<Engine::Mesh>();
        tree.mesh->vertices = {meshMin, meshMax};
        tree.mesh->RecalculateBounds();
        auto& description = object.AddComponent<TreeBranch>();
        std::vector<BuildPart*> made;
        for (const BonePlace& place : parts) {
            BuildPart* parent = place.parent >= 0 ? made[static_cast<std::size_t>(place.parent)] : nullptr;
            parts_.push_back(std::make_unique<BuildPart>(description, *seeds_.back(), parent, place.position,
                                                         Engine::Vector3(0, 1, 0), 0.0f));
            parts_.back()->isBone = place.bone;
            made.push_back(parts_.back().get());
            if (place.bone) tree.bones.push_back(parts_.back().get());
        }
        return tree;
    }

    /// An obstacle manager with one obstacle of `size` at `at`, listed from the next frame.
    Obstacle& AddObstacle(Engine::Vector3 at, Engine::Vector3 size) {
        Engine::SceneObject& manager = Create("Obstacles");
        manager.AddComponent<ObstacleManager>();
        Engine::SceneObject& rock = Create("Rock");
        rock.SetParent(&manager);
        rock.GetTransform().SetPosition(at);
        rock.SetActive(false);
        auto& obstacle = rock.AddComponent<Obstacle>();
        obstacle.bounds = Engine::Bounds{{0, 0, 0}, size / 2.0f};
        rock.SetActive(true);
        return obstacle;
    }

    /// The weights of row `y`, from x = 0.
    static std::vector<int> Row(MovementMap& map, int y) {
        std::vector<int> weights;
        weights.reserve(static_cast<std::size_t>(map.SizeX()));
        for (int x = 0; x < map.SizeX(); ++x) weights.push_back(map.GetNode(x, y)->weight);
        return weights;
    }

    std::vector<std::unique_ptr<GrowOperation>> levels_;
    std::vector<std::unique_ptr<TreeData>> seeds_;
    std::vector<std::unique_ptr<BuildPart>> parts_;
    HubController* hub_ = nullptr;
};

}  // namespace Testing
