#pragma once

#include <string>
#include <vector>

#include "animals/movement/movement_map.h"
#include "base/maths.h"
#include "foundation/entities/entity.h"
#include "foundation/keys/key.h"

/// One interaction that visitors can play: its animator trigger, who takes part and where each
/// stands, and the map the meeting point is placed on.
class AnimalInteractionData : public Ostrello::Key {
public:
    static void Describe(Engine::TypeBuilder<AnimalInteractionData>& type);

    /// One participant kind and where it stands from the meeting point, for the one on the right;
    /// the one on the left mirrors x.
    struct InteractionSettings {
        static void Describe(Engine::TypeBuilder<InteractionSettings>& type);

        Engine::Ref<Ostrello::Entity> entity;
        Engine::Vector2 offset{0, 0};
    };

    /// The offset of the first participant that `entity` is, or is a kind of; zero for none.
    Engine::Vector2 GetOffsetForEntity(Ostrello::Entity* entity) const;
    /// Every registered interaction, looked up once a run.
    static const std::vector<AnimalInteractionData*>& AllInteractions();

    std::string animatorTrigger;
    std::vector<InteractionSettings> interactionSettings;
    MovementMap::MovementType mapForSnapping = MovementMap::MovementType::Ground;
};
