/*
 * Registers the garden's types with two registries in a single call. The type registry receives
 * each class together with its base and a text name, and each record with a name alone. The
 * storable registry then receives the serializable forms of nutrients, upgrades and trees. Where a
 * base class is itself registered here, its line comes before those of the types derived from it.
 * A new garden type needs its header included above and a line in `RegisterGardenTypes`.
 */
#include "garden/registration.h"

#include "engine/object/type_registry.h"
#include "foundation/serialization/storable_type.h"
#include "garden/economy/end_upgrade.h"
#include "garden/economy/input_upgrade.h"
#include "garden/economy/nutrient_combo.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/economy/nutrient_upgrade.h"
#include "garden/economy/tree_upgrade.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/hub/nutrient_button.h"
#include "garden/hub/nutrient_displays.h"
#include "garden/hub/time_charge_display.h"
#include "garden/hub/tree_growth_analytics_tracker.h"
#include "garden/lighting/lighting_animator.h"
#include "garden/lighting/time_display.h"
#include "garden/lighting/time_of_day.h"
#include "garden/map/node_map.h"
#include "garden/model/grow_operation.h"
#include "garden/model/serializable_tree_data.h"
#include "garden/model/tree_data.h"
#include "garden/model/tree_part.h"
#include "garden/model/tree_rules.h"
#include "garden/screens/garden_displays.h"
#include "garden/screens/introduction_controller.h"
#include "garden/screens/plot_menus.h"
#include "garden/screens/reveal_controller.h"
#include "garden/screens/scene_activator.h"
#include "garden/screens/seed_selector.h"
#include "garden/screens/tree_level_display.h"
#include "garden/screens/tree_lifecycle_display.h"
#include "garden/tree/energy_effect.h"
#include "garden/tree/growth_animation.h"
#include "garden/tree/growth_controller.h"
#include "garden/tree/growth_events.h"
#include "garden/tree/leaf_particle_system.h"
#include "garden/tree/tree_controller.h"
#include "garden/tree/tree_effect.h"
#include "garden/upgrades/possible_upgrades_display.h"
#include "garden/upgrades/quick_upgrade_display.h"
#include "garden/upgrades/upgrade_connection.h"
#include "garden/upgrades/upgrade_graph_display.h"
#include "garden/upgrades/upgrade_node.h"
#include "garden/upgrades/upgrade_node_info_display.h"

// The bases named here that have no line of their own, such as `Engine::Component`,
// `Engine::Asset` and `Ostrello::Entity`, belong to the engine and foundation layers.
void RegisterGardenTypes() {
    using Engine::TypeRegistry;
    // The registered name is "NodeMap" although the class is `NodeMapBase`: the text is given
    // separately, so renaming a class does not change it.
    TypeRegistry::Add<NodeMapBase, Engine::Component>("NodeMap");
    // Records are plain values without a registered base. `TreeData` holds these three directly in
    // its `rules`, `replacementRules` and `parts` lists.
    TypeRegistry::AddRecord<TreeRule>("TreeRule");
    TypeRegistry::AddRecord<TreeReplaceRule>("TreeReplaceRule");
    TypeRegistry::AddRecord<TreeRulePart>("TreeRulePart");
    // Registered ahead of its two derived kinds. `TreeRulePart` refers to any of them through a
    // `TreePart` reference.
    TypeRegistry::Add<TreePart, Engine::Component>("TreePart");
    TypeRegistry::Add<TreeBranch, TreePart>("TreeBranch");
    TypeRegistry::Add<TreeLeaf, TreePart>("TreeLeaf");
    // `TreeData::growthOperations` refers to these assets in level order, and `growthLevel` is an
    // index into that list.
    TypeRegistry::Add<GrowOperation, Engine::Asset>("GrowOperation");
    TypeRegistry::Add<NutrientEntity, Ostrello::Entity>("NutrientEntity");
    TypeRegistry::AddRecord<NutrientTally>("NutrientTally");
    // A tree lists its nutrients as these records, while the live copies it owns are
    // `NutrientEntity` objects.
    TypeRegistry::AddRecord<NutrientEntityStarter>("NutrientEntityStarter");
    TypeRegistry::Add<NutrientCombo, Engine::Asset>("NutrientCombo");
    // The root of the upgrade family: the five types that follow derive from it, directly or
    // through another upgrade.
    TypeRegistry::Add<TreeUpgrade, Ostrello::Entity>("TreeUpgrade");
    TypeRegistry::Add<NutrientUpgrade, TreeUpgrade>("NutrientUpgrade");
    TypeRegistry::Add<InputUpgrade, TreeUpgrade>("InputUpgrade");
    // Its base is `InputUpgrade`, not `TreeUpgrade`, so it must stay below the line that adds
    // `InputUpgrade`.
    TypeRegistry::Add<OutputUpgrade, InputUpgrade>("OutputUpgrade");
    TypeRegistry::Add<EndUpgrade, TreeUpgrade>("EndUpgrade");
    // Two steps from the root, through `EndUpgrade`. Trees look this kind up with
    // `GetTimeUpgrade`, and it counts towards their maximum charges.
    TypeRegistry::Add<TimeUpgrade, EndUpgrade>("TimeUpgrade");
    // One type serves both the designed seed and the live copy on a plot; what is stored of a tree
    // is the separate `SerializableTreeData` below.
    TypeRegistry::Add<TreeData, Ostrello::Entity>("TreeData");
    TypeRegistry::Add<LeafParticleSystem, Engine::Component>("LeafParticleSystem");
    // `TreeData::seedTemplate` refers to this component.
    TypeRegistry::Add<TreeController, Engine::Component>("TreeController");
    TypeRegistry::Add<LevelNode, Engine::Component>("LevelNode");
    TypeRegistry::Add<HubController, Engine::Component>("HubController");
    TypeRegistry::Add<NutrientButton, Engine::Component>("NutrientButton");
    TypeRegistry::Add<NutrientComboDisplay, Engine::Component>("NutrientComboDisplay");
    TypeRegistry::Add<NutrientControls, Engine::Component>("NutrientControls");
    TypeRegistry::Add<NutrientCounterDisplay, Engine::Component>("NutrientCounterDisplay");
    TypeRegistry::Add<NutrientTalliesDisplay, Engine::Component>("NutrientTalliesDisplay");
    TypeRegistry::Add<TimeChargeDisplay, Engine::Component>("TimeChargeDisplay");
    TypeRegistry::Add<TreeGrowthAnalyticsTracker, Engine::Component>("TreeGrowthAnalyticsTracker");
    // An asset among components: it is registered under `Engine::Asset`, unlike the two lighting
    // types after it.
    TypeRegistry::Add<TimeOfDay, Engine::Asset>("TimeOfDay");
    TypeRegistry::Add<LightingAnimator, Engine::Component>("LightingAnimator");
    TypeRegistry::Add<TimeDisplay, Engine::Component>("TimeDisplay");
    TypeRegistry::Add<EnergyEffect, Engine::Component>("EnergyEffect");
    TypeRegistry::Add<TreeEffect, Engine::Component>("TreeEffect");
    TypeRegistry::Add<GrowthController, Engine::Component>("GrowthController");
    // `GrowthAnimation` and `GrowthAnimator` are two distinct types, so neither line duplicates
    // the other.
    TypeRegistry::Add<GrowthAnimation, Engine::Component>("GrowthAnimation");
    TypeRegistry::Add<GrowthAnimator, Engine::Component>("GrowthAnimator");
    TypeRegistry::AddRecord<GrowthEvent>("GrowthEvent");
    TypeRegistry::Add<GrowthEventController, Engine::Component>("GrowthEventController");
    // Derives from the node map registered first in this function, not directly from
    // `Engine::Component`.
    TypeRegistry::Add<UpgradeGraphDisplay, NodeMapBase>("UpgradeGraphDisplay");
    // Upgrade types with `EntityDisplayController` as their base are mixed with plain components
    // here, so check the base when copying a line.
    TypeRegistry::Add<UpgradeNode, Ostrello::EntityDisplayController>("UpgradeNode");
    TypeRegistry::Add<UpgradeConnection, Engine::Component>("UpgradeConnection");
    TypeRegistry::Add<UpgradeProductionDisplay, Engine::Component>("UpgradeProductionDisplay");
    TypeRegistry::Add<UpgradeNodeInfoDisplay, Ostrello::EntityDisplayController>("UpgradeNodeInfoDisplay");
    TypeRegistry::Add<UpgradeButton, Ostrello::EntityDisplayController>("UpgradeButton");
    TypeRegistry::Add<PossibleUpgradesDisplay, Engine::Component>("PossibleUpgradesDisplay");
    TypeRegistry::Add<QuickUpgradeDisplay, Engine::Component>("QuickUpgradeDisplay");
    TypeRegistry::Add<UpgradeSelectionDisplay, Engine::Component>("UpgradeSelectionDisplay");
    TypeRegistry::Add<TreeLevelDisplay, Engine::Component>("TreeLevelDisplay");
    TypeRegistry::Add<TreeLifecycleStageDisplay, Engine::Component>("TreeLifecycleStageDisplay");
    // Its base is `Ostrello::Activator`, while the similarly named stage display above is a plain
    // component.
    TypeRegistry::Add<TreeLifecycleDisplay, Ostrello::Activator>("TreeLifecycleDisplay");
    TypeRegistry::Add<BonusesDisplay, Engine::Component>("BonusesDisplay");
    // The score is an asset; the display registered next is a component.
    TypeRegistry::Add<SavePlanetScore, Engine::Asset>("SavePlanetScore");
    TypeRegistry::Add<SavePlanetScoreDisplay, Engine::Component>("SavePlanetScoreDisplay");
    TypeRegistry::Add<ScoreMaxDisplay, Engine::Component>("ScoreMaxDisplay");
    TypeRegistry::Add<SeedSelectorButton, Engine::Component>("SeedSelectorButton");
    TypeRegistry::Add<SeedSelector, Engine::Component>("SeedSelector");
    TypeRegistry::Add<StartMenuController, Engine::Component>("StartMenuController");
    TypeRegistry::Add<NavMenuController, Engine::Component>("NavMenuController");
    // A record nested in `RevealController`: its registered name joins the two with a dot where
    // C++ writes "::".
    TypeRegistry::AddRecord<RevealController::LandscapeMaterial>("RevealController.LandscapeMaterial");
    TypeRegistry::Add<RevealRenderer, Engine::Component>("RevealRenderer");
    TypeRegistry::Add<RevealController, Engine::Component>("RevealController");
    TypeRegistry::Add<IntroductionController, Engine::Component>("IntroductionController");
    TypeRegistry::Add<SceneActivator, Ostrello::Activator>("SceneActivator");

    using Ostrello::Serialization::StorableRegistry;
    // These types go to a registry of their own and are given no name or base here.
    StorableRegistry::Add<SerializableNutrientEntity>();
    StorableRegistry::Add<SerializableTreeUpgrade>();
    // The record that `TreeData::Load` takes and `TreeData::saveData` holds. Bought upgrades are
    // restored from `SerializableTreeUpgrade` rows, registered just above.
    StorableRegistry::Add<SerializableTreeData>();
}
