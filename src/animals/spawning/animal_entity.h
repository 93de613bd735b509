#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "foundation/templates/template_connection.h"

class NutrientEntity;
class TreeData;

/// A species of visitor: when in the day it comes, which seeds and other animals draw it, the
/// least tree level, how long it stays and hides, how many may visit at once and where it enters.
/// Its name and description stay hidden until its first photo.
class AnimalEntity : public Ostrello::TemplateConnection {
public:
    static void Describe(Engine::TypeBuilder<AnimalEntity>& type);

    enum class EntryPosition : std::int32_t { Random = 0, Sides = 1 };

    static constexpr std::string_view EMPTY_L = "LOCKED";
    static constexpr std::string_view EMPTY_E = "...";

    /// "LOCKED" while locked.
    std::string Name() override;
    /// "..." while locked.
    std::string Description() override;
    /// The name whether locked or not.
    std::string BaseName() { return Key::Name(); }
    /// The rarity entity of the row "Rarity"; none without one.
    Ostrello::Entity* Rarity();
    /// The rarity's "SpawnChance", a percentage; 0 without one.
    int SpawnChance();
    /// Strictly inside `timeRange`, or strictly outside it when inverted.
    bool InTimeRange(float normalizedTime) const;

    EntryPosition entryPosition = EntryPosition::Random;
    bool inverseTimeRange = false;
    Engine::Vector2 timeRange{0, 1};
    std::vector<Engine::Ref<TreeData>> seedInterests;
    std::vector<Engine::Ref<AnimalEntity>> animalInterests;
    std::vector<Engine::Ref<NutrientEntity>> nutrientInterests;
    int minTreeLevel = 1;
    float activeDuration = 120;  // seconds
    float hideDuration = 60;     // seconds
    int maxInScene = 1;
};
