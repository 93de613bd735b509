#include "sample_records.h"

#include "foundation/serialization/serialize.h"

namespace SampleRecords {

using Ostrello::Serialization::StorableBuilder;

void SerializableNutrientEntity::Describe(StorableBuilder<SerializableNutrientEntity>& type) {
    type.Name("SerializableNutrientEntity", GameLibrary)
        .Member<&SerializableNutrientEntity::id>("id")
        .Member<&SerializableNutrientEntity::amount>("amount");
}

void SerializableTreeUpgrade::Describe(StorableBuilder<SerializableTreeUpgrade>& type) {
    type.Name("SerializableTreeUpgrade", GameLibrary)
        .Member<&SerializableTreeUpgrade::id>("id")
        .Member<&SerializableTreeUpgrade::level>("level")
        .Member<&SerializableTreeUpgrade::upgradeNodePosition>("upgradeNodePosition")
        .Member<&SerializableTreeUpgrade::enabled>("enabled");
}

void SerializableTreeData::Describe(StorableBuilder<SerializableTreeData>& type) {
    type.Name("SerializableTreeData", GameLibrary)
        .Member<&SerializableTreeData::id>("id")
        .Member<&SerializableTreeData::seed>("seed")
        .Member<&SerializableTreeData::energy>("energy")
        .Member<&SerializableTreeData::growthLevel>("growthLevel")
        .Member<&SerializableTreeData::timeResource>("timeResource")
        .Member<&SerializableTreeData::startDate>("startDate")
        .Member<&SerializableTreeData::interactionStopDate>("interactionStopDate")
        .Member<&SerializableTreeData::nutrients>("nutrients")
        .Member<&SerializableTreeData::upgrades>("upgrades");
}

void Register() {
    Ostrello::Serialization::Serialize::RegisterRecords();
    Ostrello::Serialization::StorableRegistry::Add<SerializableNutrientEntity>();
    Ostrello::Serialization::StorableRegistry::Add<SerializableTreeUpgrade>();
    Ostrello::Serialization::StorableRegistry::Add<SerializableTreeData>();
}

SerializableTreeData SampleTree() {
    using Engine::DateTime;
    using Engine::DateTimeKind;
    SerializableTreeData tree;
    tree.id = 100;
    tree.seed = "48151623";
    tree.energy = 250;
    tree.growthLevel = 3;
    tree.timeResource = 2.5f;
    tree.startDate = DateTime::Create(2026, 3, 1, 8, 30, 0, 0, DateTimeKind::Local);
    tree.interactionStopDate = DateTime::Create(2026, 3, 4, 21, 15, 30, 500, DateTimeKind::Local);
    tree.nutrients = {{10, 120}, {11, 40}};
    tree.upgrades = {{20, 4, {0, 0, 0}, true}, {31, 2, {-120, -255, 0}, false}};
    return tree;
}

}  // namespace SampleRecords
