/*
 * Runs a coroutine that, at each spawn check, builds a shuffled list of templates with room left
 * in the scene and offers them to the trees one attempt at a time. SpawnUpdate owns the lists of
 * candidates and useless trees, and TrySpawn edits them through pointers. AnimalSpawnSystem
 * decides who may come, Spawn finds a place and makes the copy, and TrySpawn then links it to its
 * tree. Because attempts can pause, trees are held through references that are tested again before
 * use.
 */
#include "animals/spawning/animal_spawner.h"

#include <algorithm>
#include <limits>

#include "animals/movement/base_animal_movement.h"
#include "animals/movement/garden_trees.h"
#include "animals/movement/movement_map_extensions.h"
#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawn_system.h"
#include "animals/visitors/animal_controller.h"
#include "base/log.h"
#include "engine/scene/cloner.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/shared_random.h"
#include "foundation/extensions/collection_extensions.h"
#include "garden/model/tree_data.h"
#include "garden/tree/tree_controller.h"
#include "platform/clock.h"

void AnimalSpawner::Describe(Engine::TypeBuilder<AnimalSpawner>& type) {
    type.Field("mainCamera", &AnimalSpawner::mainCamera)
        .Field("minSpawnInterval", &AnimalSpawner::minSpawnInterval)
        .Field("maxAnimalsValue", &AnimalSpawner::maxAnimalsValue)
        .Field("animals", &AnimalSpawner::animals)
        .Field("onAnimalSpawnEvent", &AnimalSpawner::onAnimalSpawnEvent);
}

int AnimalSpawner::SceneValue() const {
    int total = 0;
    for (const Engine::Ref<AnimalController>& animal : AnimalController::SceneAnimals())
        if (animal) total += animal->value;
    return total;
}

// Counts by species rather than by template, so two templates with the same ID share one
// maxInScene limit.
int AnimalSpawner::NumberOfAnimalsInScene(AnimalController& animal) const {
    const AnimalEntity* species = animal.ID();
    return static_cast<int>(std::count_if(
        AnimalController::SceneAnimals().begin(), AnimalController::SceneAnimals().end(),
        [&](const Engine::Ref<AnimalController>& other) { return other && other->ID() == species; }));
}

int AnimalSpawner::Visitors(const TreeController* tree) {
    return static_cast<int>(std::count_if(AnimalController::SceneAnimals().begin(),
                                          AnimalController::SceneAnimals().end(),
                                          [&](const Engine::Ref<AnimalController>& animal) {
                                              return animal && animal->VisitingTree.Get() == tree;
                                          }));
}

void AnimalSpawner::OnEnabled() {
    Component::OnEnabled();
    StartRoutine(SpawnUpdate());
}

// Waits until the trees are loaded, then alternates between one filling pass and a sleep until the
// next check. The current tree gets a single attempt first; the rest of the pass goes to the least
// visited trees.
Engine::Routine AnimalSpawner::SpawnUpdate() {
    while (!GardenTrees::Loaded()) co_await Engine::NextFrame{};
    for (;;) {
        Candidates mixedAnimals;
        for (const Engine::Ref<AnimalController>& animal : animals) {
            const AnimalEntity* species = animal ? animal->ID() : nullptr;
            if (!species) continue;
            // One list entry stands for one free place: a maxInScene of 3 with 1 present adds the
            // template twice. When the species is at or over its limit, the loop adds nothing.
            const int room = species->maxInScene - NumberOfAnimalsInScene(*animal);
            for (int i = 0; i < room; ++i) mixedAnimals.push_back(animal);
        }
        if (!mixedAnimals.empty()) {
            // TrySpawn takes the first candidate that fits, so without the shuffle the order of
            // `animals` would decide who comes.
            Ostrello::ExtensionMethods::Shuffle(mixedAnimals, &Engine::SharedRandom());
            Trees uselessTrees;
            if (TreeController* current = GardenTrees::Current()) {
                const Engine::Ref<TreeController> tree(current);
                // The pointers stay valid because this routine is suspended, with its locals kept
                // alive, until the attempt finishes.
                co_await TrySpawn(tree, &mixedAnimals, &uselessTrees);
            }
            while (!mixedAnimals.empty() && uselessTrees.size() < GardenTrees::Planted().size()) {
                // A copy, because an attempt may pause in the middle of the sweep and the planted
                // trees may change meanwhile.
                const Trees allTrees = GardenTrees::Planted();
                auto useless = [&](const TreeController* tree) {
                    return std::any_of(
                        uselessTrees.begin(), uselessTrees.end(),
                        [&](const Engine::Ref<TreeController>& each) { return each.Get() == tree; });
                };
                // Only trees still worth trying set the minimum. With visitor counts of 1, 1 and
                // 3, a sweep tries the first two trees; if both gain a visitor, the next sweep
                // starts from a minimum of 2. If no such tree is left, nothing is tried.
                int minAmount = std::numeric_limits<int>::max();
                for (const Engine::Ref<TreeController>& tree : allTrees)
                    if (tree && !useless(tree.Get())) minAmount = std::min(minAmount, Visitors(tree.Get()));
                bool tried = false;
                for (const Engine::Ref<TreeController>& tree : allTrees) {
                    if (mixedAnimals.empty()) break;
                    // The count is taken afresh here, since a spawn or a pause earlier in the
                    // sweep may have changed it.
                    if (!tree || useless(tree.Get()) || Visitors(tree.Get()) != minAmount) continue;
                    tried = true;
                    co_await TrySpawn(tree, &mixedAnimals, &uselessTrees);
                }
                // A sweep tries at least one tree while a live one is left to try; when the
                // trees left were all felled meanwhile, the pass is over.
                if (!tried) break;
            }
        }
        AnimalSpawnSystem* rules = AnimalSpawnSystem::Existing();
        // Measured after the pass, so time spent in its pauses is not added to the interval. A
        // pass that runs beyond a check waits for the one after it.
        const float wait =
            rules ? rules->GetTimeTillNextSpawnCheck(Engine::World::Current().GetClock().LocalNow()) : 1.0f;
        co_await Engine::Seconds{wait};
    }
}

// Once it reaches the search, an attempt either removes one candidate or marks the tree useless.
// That steady progress is what lets the loop in SpawnUpdate finish.
Engine::Routine AnimalSpawner::TrySpawn(Engine::Ref<TreeController> tree, Candidates* mixedAnimals,
                                        Trees* uselessTrees) {
    AnimalSpawnSystem* rules = AnimalSpawnSystem::Existing();
    if (!tree || !rules) co_return;
    // CanSpawn gets neither a time nor a generator, so it uses the present time of day and the
    // day's own seed. Asking again does not reroll the chance, which is why a tree without a match
    // can be set aside for the rest of the pass.
    auto candidate = std::find_if(mixedAnimals->begin(), mixedAnimals->end(),
                                  [&](const Engine::Ref<AnimalController>& each) {
                                      AnimalEntity* species = each ? each->ID() : nullptr;
                                      return species && rules->CanSpawn(tree->data.Get(), species) &&
                                             !AnimalController::SpeciesVisits(species, tree.Get());
                                  });
    if (candidate == mixedAnimals->end()) {
        uselessTrees->push_back(tree);
        co_return;
    }
    // Copied out before the erase, which invalidates the iterator.
    const Engine::Ref<AnimalController> chosen = *candidate;
    // The candidate leaves the pass whether or not it found a place, so that the pass ends.
    mixedAnimals->erase(candidate);
    AnimalController* visitor = Spawn(*chosen, *tree);
    if (!visitor) co_return;
    // Set before the pause below, so that Visitors already counts the newcomer when the sweep goes
    // on.
    visitor->VisitingTree = tree;
    // Until the scene has been loaded for longer than one check interval, newcomers arrive without
    // a pause, which fills the garden quickly at the start. With an interval of 300 and a
    // minSpawnInterval of 10, a spawn at 120 seconds does not wait, and one at 400 seconds waits
    // 10.
    if (Engine::Time::TimeSinceSceneLoad() > rules->SpawnCheckInterval())
        co_await Engine::Seconds{minSpawnInterval};
}

// Treats the entry point's position as an offset from the tree, then changes only x when the
// result would be in view. With no camera to measure against, the unadjusted point is returned.
Engine::Vector3 AnimalSpawner::SideEntry(const TreeController& tree, const Engine::Transform& entry,
                                         int size) {
    const Engine::Vector3 treePosition = tree.GetTransform().Position();
    Engine::Vector3 p = treePosition + entry.Position();
    if (!mainCamera) mainCamera = Engine::Camera::Main();
    if (!mainCamera) return p;
    const Engine::Vector3 cameraPosition = mainCamera->GetTransform().Position();
    // The view's edges are measured on the plane z = 0, where the animals are placed: a camera at
    // z = -10 gives a depth of 10.
    const float depth = -cameraPosition.z;
    const float left = mainCamera->ViewportToWorldPoint({0, 0, depth}).x - static_cast<float>(size);
    const float right = mainCamera->ViewportToWorldPoint({1, 0, depth}).x + static_cast<float>(size);
    if (p.x < left || p.x > right) return p;  // already out of sight
    // A tree in view sends the newcomer to the edge on the tree's side of the camera. Otherwise
    // the point is mirrored across the tree, which lands it farther out than the tree: with edges
    // at -10 and 10, a tree at 14 and a point at 8, it moves to 20.
    if (treePosition.x >= left && treePosition.x <= right)
        p.x = treePosition.x > cameraPosition.x ? right : left;
    else
        p.x = 2 * treePosition.x - p.x;
    return p;
}

// All lookups that can fail come before the copy is made, so a null result leaves no half-placed
// animal in the scene. The template itself is not moved or turned.
AnimalController* AnimalSpawner::Spawn(AnimalController& animal, TreeController& tree) {
    const BaseAnimalMovement* movement = animal.GetComponent<BaseAnimalMovement>();
    MovementMap* map = movement ? MovementMap::GetMovementMapOfType(movement->movementType) : nullptr;
    AnimalEntity* species = animal.ID();
    const std::string visitor = species ? species->BaseName() : animal.GetSceneObject().name;
    if (!map) {
        Engine::Log::Error("{}: no movement map of its kind to visit {} on", visitor,
                           tree.GetSceneObject().Path());
        return nullptr;
    }
    Engine::Vector3 p;
    const bool sides = species && species->entryPosition == AnimalEntity::EntryPosition::Sides;
    if (sides) {
        const Engine::Ref<Engine::Transform>* drawn =
            MovementMapExtensions::GetRandomElement(map->sideEntryPoints);
        if (!drawn) {
            Engine::Log::Error("{}: the movement map {} has no side entry points", visitor,
                               map->GetSceneObject().Path());
            return nullptr;
        }
        const Engine::Transform* entry = drawn->Get();
        if (!entry) {
            Engine::Log::Error("{}: a side entry point of {} is missing", visitor,
                               map->GetSceneObject().Path());
            return nullptr;
        }
        p = SideEntry(tree, *entry, animal.size);
    } else {
        const MovementNode* node = map->GetRandomLowestWeightNode(&tree);
        if (!node) {
            Engine::Log::Error("{}: no free cell near {} on {}", visitor, tree.GetSceneObject().Path(),
                               map->GetSceneObject().Path());
            return nullptr;
        }
        p = {node->position.x, node->position.y, 0};
    }
    Engine::SceneObject& copy =
        Engine::Instantiate(animal.GetSceneObject(), p, animal.GetTransform().Rotation());
    // A newcomer to the right of its tree gets a half turn about the vertical axis on top of the
    // template's rotation, so it faces the other way from one entering on the left.
    if (sides && p.x > tree.GetTransform().Position().x)
        copy.GetTransform().SetRotation(Engine::Transform::RotationFromEuler({0, 180, 0}) *
                                        copy.GetTransform().Rotation());
    // The newcomer weighs on the maps at once, so that another placed in this frame keeps off it.
    for (const Engine::Ref<MovementMap>& each : MovementMap::MovementMaps())
        if (each) each->weightUpdated = false;
    // Raised before TrySpawn sets VisitingTree, so a listener that runs during this call cannot
    // yet rely on that link.
    if (onAnimalSpawnEvent) onAnimalSpawnEvent->InvokeGlobal();
    return copy.GetComponent<AnimalController>();
}
