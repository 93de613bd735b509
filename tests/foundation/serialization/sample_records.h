#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "foundation/serialization/storable_type.h"
#include "foundation/serialization/value_records.h"

// Game records of the shape a planted tree is stored in, for reading and writing whole streams.
namespace SampleRecords {

inline constexpr std::string_view GameLibrary =
    "Ambergrove, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct SerializableNutrientEntity {
    std::int32_t id = 0;
    std::int32_t amount = 0;
    static void Describe(Ostrello::Serialization::StorableBuilder<SerializableNutrientEntity>& type);
};

struct SerializableTreeUpgrade {
    std::int32_t id = 0;
    std::int32_t level = 0;
    Ostrello::Serialization::Float3 upgradeNodePosition;
    bool enabled = false;
    static void Describe(Ostrello::Serialization::StorableBuilder<SerializableTreeUpgrade>& type);
};

struct SerializableTreeData {
    std::int32_t id = 0;
    std::string seed;
    std::int32_t energy = 0;
    std::int32_t growthLevel = 0;
    float timeResource = 0;
    Engine::DateTime startDate;
    Engine::DateTime interactionStopDate;
    std::vector<SerializableNutrientEntity> nutrients;
    std::vector<SerializableTreeUpgrade> upgrades;
    static void Describe(Ostrello::Serialization::StorableBuilder<SerializableTreeData>& type);
};

void Register();

/// The tree of the sample streams.
SerializableTreeData SampleTree();

}  // namespace SampleRecords
