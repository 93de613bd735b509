/*
 * Copies a living tree into its stored record and resolves the record's ids back to assets. Save
 * takes the tree's plain values, stamps the present moment and rebuilds the nutrient and upgrade
 * rows. The rows hold key ids instead of pointers, and the key registry turns those into assets
 * again after loading. GetTimeResource uses the stamp to work out the charges regained since the
 * save.
 */
#include "garden/model/serializable_tree_data.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "foundation/keys/key.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/economy/tree_upgrade.h"
#include "garden/model/tree_data.h"
#include "platform/clock.h"

using Ostrello::Serialization::StorableBuilder;

void SerializableNutrientEntity::Describe(StorableBuilder<SerializableNutrientEntity>& type) {
    type.Name("SerializableNutrientEntity", TreeRecordLibrary)
        .Member<&SerializableNutrientEntity::id>("id")
        .Member<&SerializableNutrientEntity::amount>("amount");
}

SerializableNutrientEntity::SerializableNutrientEntity(const NutrientEntity& nutrient)
    : id(nutrient.id), amount(nutrient.Count()) {}

NutrientEntity* SerializableNutrientEntity::Nutrient() const {
    return Ostrello::Key::GetKey<NutrientEntity>(id);
}

void SerializableTreeUpgrade::Describe(StorableBuilder<SerializableTreeUpgrade>& type) {
    type.Name("SerializableTreeUpgrade", TreeRecordLibrary)
        .Member<&SerializableTreeUpgrade::id>("id")
        .Member<&SerializableTreeUpgrade::level>("level")
        .Member<&SerializableTreeUpgrade::upgradeNodePosition>("upgradeNodePosition")
        .Member<&SerializableTreeUpgrade::enabled>("enabled");
}

SerializableTreeUpgrade::SerializableTreeUpgrade(const TreeUpgrade& upgrade)
    : id(upgrade.id),
      level(upgrade.Level()),
      upgradeNodePosition(upgrade.UpgradeNodePosition()),
      enabled(upgrade.enabled) {}

TreeUpgrade* SerializableTreeUpgrade::Upgrade() const { return Ostrello::Key::GetKey<TreeUpgrade>(id); }

void SerializableTreeData::Describe(StorableBuilder<SerializableTreeData>& type) {
    type.Name("SerializableTreeData", TreeRecordLibrary)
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

void SerializableTreeData::Save(const TreeData& tree) {
    id = tree.id;
    seed = tree.seed;
    energy = tree.energy;
    growthLevel = tree.growthLevel;
    startDate = tree.startDate;
    timeResource = tree.timeResource;
    // GetTimeResource counts the absence from this moment, so it belongs with the charges copied
    // just above; changing one without the other would grant or lose recharge.
    interactionStopDate = Engine::World::Current().GetClock().LocalNow();
    nutrients.clear();
    // Rows follow the order of the tree's nutrient list, but the counts come from the tree's own
    // copies, found by the asset's name. A tree whose copies have not been made yet therefore
    // stores no nutrient rows.
    for (const NutrientEntityStarter& starter : tree.nutrients) {
        if (!starter.nutrient) continue;
        auto own = tree.nutrientsDictionary.find(starter.nutrient->name);
        if (own != tree.nutrientsDictionary.end()) nutrients.emplace_back(*own->second);
    }
    upgrades.clear();
    upgrades.reserve(tree.GetUpgrades().size());
    for (const std::unique_ptr<TreeUpgrade>& owned : tree.GetUpgrades()) upgrades.emplace_back(*owned);
}

TreeData* SerializableTreeData::Tree() const { return Ostrello::Key::GetKey<TreeData>(id); }

float SerializableTreeData::GetTimeResource(const TreeData& tree) const {
    const TreeData* asset = Tree();
    // The registered asset's delay takes precedence over that of the tree passed in, while the
    // maximum comes from the passed tree with its upgrades.
    float delay = asset ? asset->timeResourceDelay : tree.timeResourceDelay;
    auto maximum = static_cast<float>(tree.MaxTimeResource());
    if (!(delay > 0)) return maximum;  // charges without a recharge time are always full
    double away = (Engine::World::Current().GetClock().LocalNow() - interactionStopDate).TotalSeconds();
    // With 2 charges stored, a delay of 60 and 150 seconds away, this gives 2 + 2.5 = 4.5 before
    // the cap.
    float value = timeResource + static_cast<float>(std::max(away, 0.0)) / delay;
    return value > maximum ? maximum : value;
}
