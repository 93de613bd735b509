/*
 * Sets up meetings between a visitor and another visitor, the tree or the player.
 * PrepareInteraction finds out from the participants which of the three applies; each path then
 * picks a cell on the interaction's map, creates the meeting object there, stores it in
 * InteractionTarget and registers the animals, in that order. TryStartInteraction stages an
 * interaction on demand: it replaces the visitors with a fresh cast and sends the first of them
 * down the same path.
 */
#include "animals/visitors/interaction_manager.h"

#include <vector>

#include "animals/movement/base_animal_movement.h"
#include "animals/movement/garden_trees.h"
#include "animals/movement/movement_map.h"
#include "animals/movement/movement_map_extensions.h"
#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawner.h"
#include "animals/visitors/animal_controller.h"
#include "animals/visitors/animal_interaction_data.h"
#include "animals/visitors/animal_interaction_target.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "garden/tree/tree_controller.h"

namespace {

using Direction = InteractionManager::InteractDirection;

// A side cell the animal may stand on when it is this light; past the fallback limit, no side is.
constexpr int PREFERRED_WEIGHT = 20;
constexpr int FALLBACK_WEIGHT = 100;

// Names an interaction in log messages, by its content path where it has one.
std::string DataName(const AnimalInteractionData& data) {
    return data.ContentPath().empty() ? data.name : data.ContentPath();
}

void SetTargetMap(AnimalController& animal, MovementMap* map) {
    if (animal.AnimalMovement) animal.AnimalMovement->TargetMap = map;
}

// A missing cell is never light, so callers can pass a node that lies off the map. The limit
// itself is excluded: weight 20 fails a limit of 20.
bool Light(const MovementNode* node, int limit) { return node && node->weight < limit; }

}  // namespace

void InteractionManager::Describe(Engine::TypeBuilder<InteractionManager>& type) {
    type.Field("animalSpawner", &InteractionManager::animalSpawner)
        .Field("minDistance", &InteractionManager::minDistance)
        .Field("treeEntity", &InteractionManager::treeEntity)
        .Field("playerEntity", &InteractionManager::playerEntity)
        .Method("TryStartInteraction", &InteractionManager::TryStartInteraction);
}

void InteractionManager::OnStarted() {
    Singleton::OnStarted();
    sqrMinDistance = minDistance * minDistance;
}

MovementMap* InteractionManager::SnappingMap(const AnimalController& initiator,
                                             const AnimalInteractionData& data) {
    // Null is logged here, so callers only need to return false.
    MovementMap* map = MovementMap::GetMovementMapOfType(data.mapForSnapping);
    if (!map)
        Engine::Log::Error("{}: no movement map of the kind that {} is placed on",
                           initiator.GetSceneObject().Path(), DataName(data));
    return map;
}

AnimalInteractionTarget& InteractionManager::PlaceMeeting(const std::string& meetingName,
                                                          const MovementNode& node,
                                                          AnimalInteractionData& data,
                                                          bool forceInteraction) {
    Engine::SceneObject& meeting = GetSceneObject().GetScene()->CreateObject(meetingName);
    meeting.GetTransform().SetPosition({node.position.x, node.position.y, 0});
    auto& target = meeting.AddComponent<AnimalInteractionTarget>();
    target.interactionData = &data;
    // A forced meeting has no time limit; it lasts until all have reported or one is interrupted.
    if (forceInteraction) target.hasTimeout = false;
    return target;
}

AnimalController* InteractionManager::FindPartner(const AnimalController& initiator, Ostrello::Entity& kind,
                                                  float squaredDistance) {
    const Engine::Vector3 from = initiator.GetTransform().Position();
    for (const Engine::Ref<AnimalController>& each : AnimalController::SceneAnimals()) {
        AnimalController* animal = each.Get();
        // Visitors replaced in this frame are still listed until it ends.
        if (!animal || animal == &initiator || animal->GetSceneObject().IsMarkedForDestruction()) continue;
        AnimalEntity* species = animal->ID();
        // An animal with a meeting is skipped because the caller overwrites the partner's
        // InteractionTarget, which would cut it off from the meeting it is preparing.
        if (!species || !species->IsEntity(&kind) || animal->Hiding || animal->InteractionTarget) continue;
        const Engine::Vector3 apart = animal->GetTransform().Position() - from;
        if (glm::dot(apart, apart) > squaredDistance) return animal;
    }
    return nullptr;
}

// Returns true only once the initiator has a meeting and is registered with it. When two animals
// are to meet, the partner, map and cell are all found before either animal is changed, so a
// failure there leaves both as they were.
bool InteractionManager::PrepareInteraction(AnimalController& initiator,
                                            AnimalInteractionData& interactionData, bool forceInteraction) {
    if (!initiator.AnimalMovement || !initiator.AnimalMovement->Map) return false;
    AnimalEntity* species = initiator.ID();
    if (!species) return false;
    // The participants but the initiator's own place; the first of them is the partner's kind.
    std::vector<Ostrello::Entity*> kinds;
    // Only one place is given to the initiator, so that two of a kind can meet: for a fox with the
    // places fox and fox, the first is its own and the second remains as the partner's kind. With
    // bird and fox, the bird remains.
    bool ownPlaceTaken = false;
    for (const AnimalInteractionData::InteractionSettings& settings : interactionData.interactionSettings) {
        Ostrello::Entity* kind = settings.entity.Get();
        if (!kind) continue;
        if (!ownPlaceTaken && species->IsEntity(kind)) {
            ownPlaceTaken = true;
            continue;
        }
        kinds.push_back(kind);
    }
    if (kinds.empty()) {
        Engine::Log::Error("{} names no participant beside {}", DataName(interactionData),
                           species->BaseName());
        return false;
    }
    // Kinds after the first take no part in the choice of partner or path.
    Ostrello::Entity& partnerKind = *kinds.front();
    // The tree and the player are handled before the search, since FindPartner looks only through
    // the listed visitors.
    if (treeEntity && partnerKind.IsEntity(treeEntity.Get()))
        return PrepareTreeInteraction(initiator, interactionData, forceInteraction);
    if (playerEntity && partnerKind.IsEntity(playerEntity.Get()))
        return PreparePlayerInteraction(initiator, interactionData, forceInteraction);

    AnimalController* partner = FindPartner(initiator, partnerKind, minDistance * minDistance);
    if (!partner) return false;
    MovementMap* map = SnappingMap(initiator, interactionData);
    if (!map) return false;
    const Engine::Vector3 a = initiator.GetTransform().Position();
    const Engine::Vector3 b = partner->GetTransform().Position();
    // The meeting is placed near the midpoint: animals at x = 2 and x = 6 look for a cell around x
    // = 4.
    const MovementNode* node = map->GetNearestNode({(a.x + b.x) / 2, (a.y + b.y) / 2}, true);
    if (!node) return false;
    SetTargetMap(initiator, map);
    SetTargetMap(*partner, map);

    AnimalInteractionTarget& meeting =
        PlaceMeeting(initiator.GetSceneObject().name + " : " + partner->GetSceneObject().name, *node,
                     interactionData, forceInteraction);
    // Both targets must be set before the loop below, because RegisterInteraction does nothing
    // without one.
    initiator.InteractionTarget = &meeting;
    partner->InteractionTarget = &meeting;
    // At equal x the partner does not count as being on the right, so the initiator takes the
    // right side and the partner the left; the two sides always differ.
    const bool partnerOnTheRight = b.x > a.x;
    initiator.InteractFrom = partnerOnTheRight ? Direction::Left : Direction::Right;
    partner->InteractFrom = partnerOnTheRight ? Direction::Right : Direction::Left;
    // Two of one kind play the two halves of one clip.
    const bool sameKind = partnerKind.IsEntity(species);
    // Both register here, before either can report, so the meeting waits for two arrivals. For two
    // of a kind a trigger "Greet" becomes "GreetLeft" and "GreetRight"; otherwise both get
    // "Greet".
    for (AnimalController* animal : {&initiator, partner}) {
        const char* side = animal->InteractFrom == Direction::Left ? "Left" : "Right";
        animal->RegisterInteraction(sameKind ? interactionData.animatorTrigger + side
                                             : interactionData.animatorTrigger);
    }
    return true;
}

// The meeting stands at the tree's own cell, while the choice between the cells beside it only
// decides InteractFrom. TargetMap may already have changed when this returns false.
bool InteractionManager::PrepareTreeInteraction(AnimalController& initiator,
                                                AnimalInteractionData& interactionData,
                                                bool forceInteraction) {
    const TreeController* tree = initiator.VisitingTree.Get();
    if (!tree) return false;
    MovementMap* map = SnappingMap(initiator, interactionData);
    if (!map) return false;
    const Engine::Vector3 treePosition = tree->GetTransform().Position();
    const MovementNode* centre = map->GetNode(Engine::Vector2(treePosition.x, treePosition.y), false);
    SetTargetMap(initiator, map);
    if (!centre) return false;

    // With the tree's cell at (10, 3) and an offset of (2, 1), the right place is looked up at
    // (12, 4) and the left one at (8, 4).
    const Engine::Vector2 o = interactionData.GetOffsetForEntity(initiator.ID());
    // The left place mirrors the offset across the tree; it stands as high as the right one.
    const MovementNode* left =
        map->GetNode(Engine::Vector2(centre->position.x - o.x, centre->position.y + o.y), false);
    const MovementNode* right = map->GetNode(centre->position + o, false);
    // The weights have to be brought up to date before Light reads them below.
    map->CalculateWeights();
    // The animal's present side is tried first, so that it need not go round the tree; exactly in
    // line with the tree counts as the right.
    const bool fromTheLeft = initiator.GetTransform().Position().x < centre->position.x;
    const MovementNode* preferred = fromTheLeft ? left : right;
    const MovementNode* other = fromTheLeft ? right : left;
    // The two limits belong to different sides. Weights of 15 near and 5 far choose the near side;
    // 20 near and 60 far choose the far one; 50 near and 100 far choose neither, as the looser
    // limit is not applied to the near side.
    const MovementNode* chosen = Light(preferred, PREFERRED_WEIGHT) ? preferred
                                 : Light(other, FALLBACK_WEIGHT)    ? other
                                                                    : nullptr;
    if (!chosen) return false;

    AnimalInteractionTarget& meeting =
        PlaceMeeting(initiator.GetSceneObject().name + " : tree", *centre, interactionData, forceInteraction);
    initiator.InteractionTarget = &meeting;
    // Taken from the cells, not from which variable was chosen: with a negative x offset the place
    // called right lies left of the tree and gives Left. An offset of zero in x also gives Left.
    initiator.InteractFrom = chosen->position.x > centre->position.x ? Direction::Right : Direction::Left;
    // Only the initiator is registered, so its own report is enough to start the interaction.
    initiator.RegisterInteraction(interactionData.animatorTrigger);
    return true;
}

// The meeting place comes from the map's choice of a lowest-weight cell for the visited tree, not
// from a position of the player. Only the animal registers, so its arrival alone completes the
// meeting.
bool InteractionManager::PreparePlayerInteraction(AnimalController& initiator,
                                                  AnimalInteractionData& interactionData,
                                                  bool forceInteraction) {
    MovementMap* map = SnappingMap(initiator, interactionData);
    if (!map) return false;
    const MovementNode* node = map->GetRandomLowestWeightNode(initiator.VisitingTree.Get());
    SetTargetMap(initiator, map);
    if (!node) return false;

    AnimalInteractionTarget& meeting =
        PlaceMeeting(initiator.GetSceneObject().name + " : player", *node, interactionData, forceInteraction);
    initiator.InteractionTarget = &meeting;
    // The side is the one the animal stands on now: at x = 3 with the cell at x = 5 it comes from
    // the left. Equal x gives the right.
    initiator.InteractFrom =
        initiator.GetTransform().Position().x < node->position.x ? Direction::Left : Direction::Right;
    initiator.RegisterInteraction(interactionData.animatorTrigger);
    return true;
}

// The present visitors are removed before the new cast is known to be complete, so an error
// further down ends the staging with them already gone and any animals spawned so far still there.
void InteractionManager::TryStartInteraction(AnimalInteractionData* interactionData) {
    if (!interactionData) return;
    const std::string staged = DataName(*interactionData);
    TreeController* tree = GardenTrees::Current();
    if (!animalSpawner || !tree) {
        Engine::Log::Error("{}: {} needs a spawner and a tree being played", GetSceneObject().Path(), staged);
        return;
    }
    Engine::World& world = Engine::World::Current();
    // Destruction only marks the objects and the list keeps its entries until the frame ends, so
    // it can be walked here. FindPartner skips the marked ones when it looks for a partner among
    // the new cast.
    for (const Engine::Ref<AnimalController>& animal : AnimalController::SceneAnimals())
        if (animal) world.Destroy(animal->GetSceneObject());

    const std::vector<AnimalEntity*> species = Ostrello::Key::FindAll<AnimalEntity>();
    std::vector<AnimalController*> cast;
    for (const AnimalInteractionData::InteractionSettings& settings : interactionData->interactionSettings) {
        Ostrello::Entity* kind = settings.entity.Get();
        // The tree is already in the garden and the player is no visitor, so neither is spawned.
        if (!kind || (treeEntity && kind->IsEntity(treeEntity.Get())) ||
            (playerEntity && kind->IsEntity(playerEntity.Get())))
            continue;
        std::vector<AnimalEntity*> ofKind;
        for (AnimalEntity* each : species)
            if (each->IsEntity(kind) && each->Template()) ofKind.push_back(each);
        AnimalEntity* chosen = MovementMapExtensions::GetRandomElement(ofKind);
        if (!chosen) {
            Engine::Log::Error("{}: no animal is a {}", staged, kind->name);
            return;
        }
        // A template without an AnimalController leads to the same error as a failed spawn.
        auto* animal = chosen->Template()->GetComponent<AnimalController>();
        AnimalController* spawned = animal ? animalSpawner->Spawn(*animal, *tree) : nullptr;
        if (!spawned) {
            Engine::Log::Error("{}: {} could not be brought to the tree", staged, chosen->BaseName());
            return;
        }
        // Set before the meeting is prepared, because the tree path reads the initiator's
        // VisitingTree and fails without one.
        spawned->VisitingTree = tree;
        cast.push_back(spawned);
    }
    if (cast.empty()) {
        Engine::Log::Error("{} names no animal to stage", staged);
        return;
    }
    // The first animal cast is the initiator, and true removes the time limit. The call goes to
    // the manager directly, not through AnimalController::PrepareInteraction, so
    // previousInteraction neither blocks a staged interaction nor records it.
    PrepareInteraction(*cast.front(), *interactionData, true);
}
