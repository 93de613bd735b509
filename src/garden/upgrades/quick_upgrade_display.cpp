/*
 * Picks one affordable purchase for the energy in hand, shows it on a panel and carries it out on
 * a press; a second component shows a banner naming a selected upgrade. A change of the energy
 * leads to CheckUpgrades, which stores its choice in upgrade, and OnClick later reads that choice
 * and prices it afresh. The busy flag ties the two together by holding back new choices while a
 * purchase is half done. The banner listens to the upgrades' own selection signal, not to the
 * panel.
 */
#include "garden/upgrades/quick_upgrade_display.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/gameplay/points.h"
#include "garden/economy/selected_plot.h"
#include "garden/economy/tree_upgrade.h"
#include "garden/model/tree_data.h"
#include "garden/upgrades/upgrade_prices.h"
#include "services/events/global_event.h"

void QuickUpgradeDisplay::Describe(Engine::TypeBuilder<QuickUpgradeDisplay>& type) {
    type.Field("playerEnergy", &QuickUpgradeDisplay::playerEnergy)
        .Field("icon", &QuickUpgradeDisplay::icon)
        .Field("header", &QuickUpgradeDisplay::header)
        .Field("price", &QuickUpgradeDisplay::price)
        .Field("levelPrefix", &QuickUpgradeDisplay::levelPrefix)
        .Field("onQuickUpgradeAvailable", &QuickUpgradeDisplay::onQuickUpgradeAvailable)
        .Method("CheckUpgrades", &QuickUpgradeDisplay::CheckUpgrades)
        .Method("OnClick", &QuickUpgradeDisplay::OnClick);
}

void QuickUpgradeDisplay::OnCreated() {
    Component::OnCreated();
    // The callback holds a Ref and tests it on each call, so a change that arrives after the panel
    // is gone does nothing.
    Engine::Ref<QuickUpgradeDisplay> self = this;
    if (Ostrello::IPoints* energy = playerEnergy.Get())
        energy->onPointsChanged().Subscribe(this, [self] {
            if (QuickUpgradeDisplay* panel = self.Get()) panel->CheckUpgrades();
        });
}

void QuickUpgradeDisplay::CheckUpgrades() {
    // Spending changes the energy, which can lead back here in the middle of OnClick; without this
    // return an offer would be chosen before the purchase is done.
    if (busy) return;
    Ostrello::IPoints* energy = playerEnergy.Get();
    const int available = energy ? energy->Value() : 0;
    std::vector<TreeUpgrade*> news =
        TreeUpgrade::GetPossibleUpgrades(available).value_or(std::vector<TreeUpgrade*>{});
    std::vector<TreeUpgrade*> levels =
        TreeUpgrade::GetPossibleUpgradeLevelUps(available).value_or(std::vector<TreeUpgrade*>{});
    std::ranges::stable_sort(news, [](TreeUpgrade* a, TreeUpgrade* b) { return a->Cost() < b->Cost(); });
    // The lowest level first, whatever its price.
    std::ranges::stable_sort(levels, [](TreeUpgrade* a, TreeUpgrade* b) { return a->Level() < b->Level(); });
    if (news.empty() && levels.empty()) {
        GetSceneObject().SetActive(false);
        return;
    }
    TreeUpgrade* chosen = nullptr;
    // Just the two front entries compete. With a level 1 upgrade asking 80, a level 3 one asking
    // 30 and a new one costing 60, the level 1 entry heads its list and loses to the new one, as
    // 60 is below 80; the 30 is not looked at.
    if (levels.empty())
        chosen = news.front();
    else if (news.empty() || news.front()->Cost() >= levels.front()->LevelUpCost())
        chosen = levels.front();  // a tie goes to the level
    else
        chosen = news.front();
    upgrade = chosen;

    if (Engine::UiImage* image = icon.Get())
        image->sprite = chosen->GetData<Engine::Sprite*>("Icon", nullptr);
    TreeData* tree = SelectedPlot::Tree();
    const bool owned = tree && tree->HasUpgrade(chosen);
    if (Engine::Text* title = header.Get())
        title->text =
            owned ? chosen->Name() + " " + levelPrefix + std::to_string(chosen->NextLevel()) : chosen->Name();
    if (Engine::Text* cost = price.Get())
        cost->text = std::to_string(owned ? chosen->LevelUpCost() : chosen->Cost());
    if (Ostrello::GlobalEvent* announce = onQuickUpgradeAvailable.Get()) announce->InvokeGlobal();
    GetSceneObject().SetActive(true);
}

void QuickUpgradeDisplay::OnClick() {
    TreeData* tree = SelectedPlot::Tree();
    TreeUpgrade* candidate = upgrade.Get();
    Ostrello::IPoints* energy = playerEnergy.Get();
    if (!tree || !candidate || !energy) return;
    // The offer may be stale: bought or levelled since through the info panel. What the tree owns
    // of it is what a press pays for, and nothing beyond its highest level.
    TreeUpgrade* owned = tree->GetOwnedUpgrade(candidate->id);
    if (owned && owned->IsMaxLevel()) {
        CheckUpgrades();
        return;
    }
    // Priced at the press and not read back from the panel, because the tree may have changed
    // since the offer was drawn.
    const int cost = UpgradePrices::Price(*tree, *candidate);
    if (energy->Value() < cost) return;
    // Held from before the spending until the purchase is done, so the closing CheckUpgrades
    // chooses from the final energy and levels.
    busy = true;
    UpgradePrices::Spend(*energy, cost);
    if (owned)
        tree->LevelUpUpgrade(owned);
    else
        candidate->Select();
    busy = false;
    CheckUpgrades();
}

void UpgradeSelectionDisplay::Describe(Engine::TypeBuilder<UpgradeSelectionDisplay>& type) {
    type.Field("title", &UpgradeSelectionDisplay::title);
}

void UpgradeSelectionDisplay::OnCreated() {
    Component::OnCreated();
    animator = GetComponent<Engine::Animator>();
    TreeUpgrade::onUpgradeSelected().Subscribe(this, &UpgradeSelectionDisplay::Show);
    GetSceneObject().SetActive(false);
}

// The object is switched on first, since OnCreated left it inactive, and only then is the
// animation started.
void UpgradeSelectionDisplay::Show(TreeUpgrade& bought) {
    GetSceneObject().SetActive(true);
    if (Engine::Text* label = title.Get()) label->text = bought.Name();
    if (Engine::Animator* animation = animator.Get()) animation->Play("Show");
}
