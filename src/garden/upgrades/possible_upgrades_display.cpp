/*
 * Rebuilds a row of upgrade buttons when the display is enabled, when the tree it subscribed to
 * changes level and when an upgrade is bought. A rebuild discards the old buttons, clones the
 * template for each upgrade on offer, and turns the layout on for a short routine that turns it
 * off again. A click passes the button's upgrade to a context object, and the purchase signal
 * destroys the button that shows the bought upgrade.
 */
#include "garden/upgrades/possible_upgrades_display.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/cloner.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "foundation/contexts/context_manager.h"
#include "garden/economy/selected_plot.h"
#include "garden/economy/tree_upgrade.h"
#include "garden/model/tree_data.h"

void UpgradeButton::Describe(Engine::TypeBuilder<UpgradeButton>& type) {
    type.Field("upgradeContext", &UpgradeButton::upgradeContext)
        .Field("costDisplay", &UpgradeButton::costDisplay)
        .Field("background", &UpgradeButton::background)
        .Method("OnClick", &UpgradeButton::OnClick);
}

void UpgradeButton::OnCreated() {
    EntityDisplayController::OnCreated();
    TreeUpgrade::onUpgradeSelected().Subscribe(this, &UpgradeButton::CheckAvailable);
}

void UpgradeButton::Initialize(Ostrello::Entity* shown) {
    GetSceneObject().SetActive(true);
    // An entity of another type leaves `upgrade` null: price and colour stay as they were, and a
    // click does nothing.
    upgrade = dynamic_cast<TreeUpgrade*>(shown);
    if (TreeUpgrade* offered = upgrade.Get()) {
        if (Engine::Text* cost = costDisplay.Get()) cost->text = std::to_string(offered->Cost());
        if (Engine::UiImage* image = background.Get())
            image->color = offered->GetData<Engine::Color>("Color", Engine::Color{0, 0, 0, 0});
    }
    EntityDisplayController::Initialize(shown);
}

void UpgradeButton::OnClick() {
    if (Ostrello::ContextManager* context = upgradeContext.Get())
        if (TreeUpgrade* offered = upgrade.Get()) context->SetObject(offered);
}

void UpgradeButton::CheckAvailable(TreeUpgrade& bought) {
    // Compared by address, so only a button holding this very object goes; one with a null upgrade
    // never matches.
    if (&bought == upgrade.Get()) Engine::World::Current().Destroy(GetSceneObject());
}

void PossibleUpgradesDisplay::Describe(Engine::TypeBuilder<PossibleUpgradesDisplay>& type) {
    type.Field("upgradeButtonTemplate", &PossibleUpgradesDisplay::upgradeButtonTemplate)
        .Field("scrollView", &PossibleUpgradesDisplay::scrollView)
        .Field("contentLayoutGroup", &PossibleUpgradesDisplay::contentLayoutGroup)
        .Field("contentSizeFitter", &PossibleUpgradesDisplay::contentSizeFitter)
        .Method("UpdatePossibleUpgrades", &PossibleUpgradesDisplay::UpdatePossibleUpgrades)
        .Method("EnableLayoutGroup", &PossibleUpgradesDisplay::EnableLayoutGroup);
}

void PossibleUpgradesDisplay::OnCreated() {
    Component::OnCreated();
    TreeUpgrade::onUpgradeSelected().Subscribe(this, &PossibleUpgradesDisplay::OnUpgradeSelected);
}

void PossibleUpgradesDisplay::OnEnabled() {
    Component::OnEnabled();
    TreeData* tree = SelectedPlot::Tree();
    if (!tree) return;
    // The subscription stays with this tree until the display is disabled, while each rebuild asks
    // for the selected tree afresh.
    levelsOf_ = tree;
    levelSubscription_ =
        tree->onLevelChanged.Subscribe(this, &PossibleUpgradesDisplay::UpdatePossibleUpgrades);
    UpdatePossibleUpgrades();
}

void PossibleUpgradesDisplay::OnDisabled() {
    // The tree subscribed to, which need not be the one played now.
    if (TreeData* tree = levelsOf_.Get()) tree->onLevelChanged.Unsubscribe(levelSubscription_);
    levelsOf_ = nullptr;
    Component::OnDisabled();
}

void PossibleUpgradesDisplay::OnDestroyed() {
    layout_.Stop();
    Component::OnDestroyed();
}

void PossibleUpgradesDisplay::OnUpgradeSelected(TreeUpgrade& /*bought*/) { UpdatePossibleUpgrades(); }

void PossibleUpgradesDisplay::UpdatePossibleUpgrades() {
    TreeData* tree = SelectedPlot::Tree();
    Engine::HorizontalLayoutGroup* group = contentLayoutGroup.Get();
    if (!tree || !group) return;
    // Everything this level allows, affordable or not.
    std::optional<std::vector<TreeUpgrade*>> possible = TreeUpgrade::GetPossibleUpgrades(tree->MaxEnergy());
    // No list at all leaves the old row standing, whereas an empty list clears it and hides the
    // scroll view.
    if (!possible) return;
    // Equal prices keep their given order: 30, 10, 30 becomes 10, the first 30, the second 30.
    std::ranges::stable_sort(*possible, [](TreeUpgrade* a, TreeUpgrade* b) { return a->Cost() < b->Cost(); });

    Engine::SceneObject& content = group->GetSceneObject();
    // Counting upwards works because a destroyed child keeps its place for now; if it left at
    // once, every second child would be skipped.
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        // Out of the layout at once; destroyed objects last until the end of the frame.
        content.Child(i).SetActive(false);
        Engine::World::Current().Destroy(content.Child(i));
    }
    // Without a template the old buttons still go and nothing replaces them.
    if (UpgradeButton* original = upgradeButtonTemplate.Get())
        for (TreeUpgrade* offered : *possible) Engine::Instantiate(*original, &content).Initialize(offered);
    if (!possible->empty())
        EnableLayoutGroup();
    else if (Engine::SceneObject* view = scrollView.Get())
        view->SetActive(false);
}

void PossibleUpgradesDisplay::SetLayout(bool enabled) {
    // Either part may be unset; the other is still switched.
    if (Engine::HorizontalLayoutGroup* group = contentLayoutGroup.Get()) group->SetEnabled(enabled);
    if (Engine::ContentSizeFitter* fitter = contentSizeFitter.Get()) fitter->SetEnabled(enabled);
}

void PossibleUpgradesDisplay::EnableLayoutGroup() {
    if (Engine::SceneObject* view = scrollView.Get()) view->SetActive(true);
    SetLayout(true);
    layout_.Start(LayOutOnce(this));
}

// Takes a `Ref` by value because the display can be destroyed while the routine waits; a raw
// pointer could dangle by the time it resumes.
Engine::Routine PossibleUpgradesDisplay::LayOutOnce(Engine::Ref<PossibleUpgradesDisplay> display) {
    // Switching the layout off without waiting would freeze the row before the new buttons had
    // been placed.
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    if (PossibleUpgradesDisplay* live = display.Get()) live->SetLayout(false);
}
