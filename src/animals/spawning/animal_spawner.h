#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "services/events/global_event.h"

class AnimalController;
class TreeController;

/// Fills the garden's trees with visitors at every spawn check: the tree being played first, then
/// always the trees with the fewest visitors, one species per tree at a time. It places each
/// newcomer near its tree, or off screen at one of its map's side entries.
class AnimalSpawner : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimalSpawner>& type);

    /// The `value` of every visitor.
    int SceneValue() const;
    /// How many visitors are of `animal`'s species.
    int NumberOfAnimalsInScene(AnimalController& animal) const;
    /// A visitor made from the template `animal` and placed for `tree`; none when there is no
    /// place for it.
    AnimalController* Spawn(AnimalController& animal, TreeController& tree);

    Engine::Ref<Engine::Camera> mainCamera;
    float minSpawnInterval = 10;  // seconds
    int maxAnimalsValue = 10;
    std::vector<Engine::Ref<AnimalController>> animals;
    Engine::Ref<Ostrello::GlobalEvent> onAnimalSpawnEvent;

protected:
    void OnEnabled() override;

private:
    using Candidates = std::vector<Engine::Ref<AnimalController>>;
    using Trees = std::vector<Engine::Ref<TreeController>>;

    Engine::Routine SpawnUpdate();
    /// One attempt for `tree`: the first candidate that may visit it, or the tree goes to `uselessTrees`.
    Engine::Routine TrySpawn(Engine::Ref<TreeController> tree, Candidates* mixedAnimals, Trees* uselessTrees);
    /// How many visitors visit `tree`.
    static int Visitors(const TreeController* tree);
    /// Where a side entry puts the newcomer: off the camera's view, widened by `size`.
    Engine::Vector3 SideEntry(const TreeController& tree, const Engine::Transform& entry, int size);
};
