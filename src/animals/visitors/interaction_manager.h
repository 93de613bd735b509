#pragma once

#include <cstdint>
#include <string>

#include "engine/object/ref.h"
#include "foundation/application/singleton.h"
#include "foundation/entities/entity.h"

class AnimalController;
class AnimalInteractionData;
class AnimalInteractionTarget;
class AnimalSpawner;
class MovementMap;
class MovementNode;

/// Sets interactions up: it finds the partner (another visitor, the tree or the player) and a
/// meeting point on the interaction's map, and places the meeting object that the participants walk
/// to and report to.
class InteractionManager : public Ostrello::Singleton<InteractionManager> {
public:
    static void Describe(Engine::TypeBuilder<InteractionManager>& type);

    /// The side from which an animal takes part.
    enum class InteractDirection : std::int32_t { Centre = 0, Left = 1, Right = 2 };

    /// A meeting for `initiator` and the first kind of `interactionData` that it is not; true when a
    /// meeting object was placed. `forceInteraction` takes the meeting's time-out away.
    bool PrepareInteraction(AnimalController& initiator, AnimalInteractionData& interactionData,
                            bool forceInteraction);
    /// A meeting beside the initiator's tree, on the side it comes from when that side is free.
    bool PrepareTreeInteraction(AnimalController& initiator, AnimalInteractionData& interactionData,
                                bool forceInteraction);
    /// A meeting on a free cell near the initiator's tree.
    bool PreparePlayerInteraction(AnimalController& initiator, AnimalInteractionData& interactionData,
                                  bool forceInteraction);
    /// Stages the interaction: every visitor leaves, one animal of each kind it names comes to the
    /// tree being played, and the first of them starts it with no time-out.
    void TryStartInteraction(AnimalInteractionData* interactionData);

    Engine::Ref<AnimalSpawner> animalSpawner;
    float minDistance = 0.5f;
    float sqrMinDistance = 0;
    Engine::Ref<Ostrello::Entity> treeEntity;
    Engine::Ref<Ostrello::Entity> playerEntity;

protected:
    void OnStarted() override;

private:
    /// The map the interaction snaps to; logged when the scene has none.
    static MovementMap* SnappingMap(const AnimalController& initiator, const AnimalInteractionData& data);
    /// A meeting object named `meetingName` on the cell, holding the interaction.
    AnimalInteractionTarget& PlaceMeeting(const std::string& meetingName, const MovementNode& node,
                                          AnimalInteractionData& data, bool forceInteraction);
    /// The first visitor that may meet `initiator` as `kind`: of the kind, not hiding, not leaving,
    /// farther than `minDistance` and free.
    static AnimalController* FindPartner(const AnimalController& initiator, Ostrello::Entity& kind,
                                         float squaredDistance);
};
