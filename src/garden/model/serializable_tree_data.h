#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "foundation/serialization/storable_type.h"
#include "foundation/serialization/value_records.h"

class NutrientEntity;
class TreeData;
class TreeUpgrade;

// The stored record of a planted tree, under "Tree" followed by the plot index. Class names, member
// names, their order and types, and the library name are the stored format: never change them.

/// The library that stored tree records name.
inline constexpr std::string_view TreeRecordLibrary =
    "Ambergrove, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// One nutrient's tap count.
struct SerializableNutrientEntity {
    static void Describe(Ostrello::Serialization::StorableBuilder<SerializableNutrientEntity>& type);

    SerializableNutrientEntity() = default;
    /// The nutrient's id and count.
    explicit SerializableNutrientEntity(const NutrientEntity& nutrient);
    /// The registered nutrient with this row's id, or none.
    NutrientEntity* Nutrient() const;

    std::int32_t id = 0;  // the nutrient asset's key id
    std::int32_t amount = 0;
};

/// One owned upgrade.
struct SerializableTreeUpgrade {
    static void Describe(Ostrello::Serialization::StorableBuilder<SerializableTreeUpgrade>& type);

    SerializableTreeUpgrade() = default;
    /// The upgrade's id, level, graph position and enabled flag.
    explicit SerializableTreeUpgrade(const TreeUpgrade& upgrade);
    /// The registered upgrade with this row's id, or none.
    TreeUpgrade* Upgrade() const;

    std::int32_t id = 0;  // the upgrade asset's key id
    std::int32_t level = 0;
    Ostrello::Serialization::Float3 upgradeNodePosition;  // in the upgrade graph display
    bool enabled = false;
};

/// A planted tree as it is stored between runs; the tree is grown again from `seed`.
struct SerializableTreeData {
    static void Describe(Ostrello::Serialization::StorableBuilder<SerializableTreeData>& type);
    static constexpr std::string_view PREFS_PREFIX = "Tree";

    /// Fills this record from `tree`, its nutrients and upgrades, with now as `interactionStopDate`.
    void Save(const TreeData& tree);
    /// The registered tree asset with this record's id, or none.
    TreeData* Tree() const;
    /// The stored charges plus those recharged since the record was made, at most the tree's
    /// maximum. A clock that went back recharges nothing.
    float GetTimeResource(const TreeData& tree) const;

    std::int32_t id = 0;  // the tree asset's key id
    std::string seed;
    std::int32_t energy = 0;
    std::int32_t growthLevel = 0;
    float timeResource = 0;
    Engine::DateTime startDate;
    Engine::DateTime interactionStopDate;  // the moment of the save
    std::vector<SerializableNutrientEntity> nutrients;
    std::vector<SerializableTreeUpgrade> upgrades;
};
