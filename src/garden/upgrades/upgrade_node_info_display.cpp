/*
 * Fills a panel with the upgrade held by the context and sells it or its next levels. A context
 * change runs ShowUpgrade, which stores the upgrade and whether it is owned, then refreshes level,
 * price and production rows from those two fields. OnFrame rewrites the holdings of an owned
 * upgrade and enables the buy button by the current score. TryPurchaseLevelUp pays through
 * UpgradePrices and either hides the panel after a purchase or refreshes it after each level.
 * Production rows are rebuilt at each refresh, while holding rows are reused.
 */
#include "garden/upgrades/upgrade_node_info_display.h"

#include <utility>
#include <vector>

#include "base/text_format.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input_state.h"
#include "engine/scene/cloner.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/contexts/context_manager.h"
#include "foundation/gameplay/points.h"
#include "garden/economy/input_upgrade.h"
#include "garden/economy/nutrient_upgrade.h"
#include "garden/economy/selected_plot.h"
#include "garden/model/tree_data.h"
#include "garden/upgrades/upgrade_prices.h"
#include "services/events/global_event.h"

namespace {

Engine::Sprite* IconOf(Ostrello::Entity* entity) {
    // Null for a missing entity as well as for one without an "Icon" entry, so callers need no
    // check of their own.
    return entity ? entity->GetData<Engine::Sprite*>("Icon", nullptr) : nullptr;
}

// Rows are taken out of the layout at once: a destroyed object lasts, and is drawn, until the end
// of the frame, which would show the old rows beside the new ones.
void ClearRows(Engine::Transform& container) {
    Engine::SceneObject& object = container.GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::SceneObject& row = object.Child(i);
        // Rows destroyed earlier in the frame are still children, as when several levels are
        // bought at one press, so they are skipped. The index can run straight on because Destroy
        // does not shrink the child list at once.
        if (row.IsMarkedForDestruction()) continue;
        row.SetActive(false);
        Engine::World::Current().Destroy(row);
    }
}

bool ShowsProduction(const TreeUpgrade& shown) {
    // Other kinds of upgrade have rows for neither production nor holdings, and both containers
    // are hidden for them.
    return dynamic_cast<const OutputUpgrade*>(&shown) || dynamic_cast<const NutrientUpgrade*>(&shown);
}

}  // namespace

void UpgradeProductionDisplay::Describe(Engine::TypeBuilder<UpgradeProductionDisplay>& type) {
    type.Field("icon", &UpgradeProductionDisplay::icon)
        .Field("text", &UpgradeProductionDisplay::text)
        .Field("warningIcon", &UpgradeProductionDisplay::warningIcon);
}

void UpgradeProductionDisplay::Initialize(Engine::Sprite* shownIcon, const std::string& shownText,
                                          bool withWarning) {
    if (Engine::UiImage* image = icon.Get()) image->sprite = shownIcon;
    if (Engine::Text* label = text.Get()) label->text = shownText;
    if (Engine::UiImage* warning = warningIcon.Get()) warning->GetSceneObject().SetActive(withWarning);
}

void UpgradeNodeInfoDisplay::Describe(Engine::TypeBuilder<UpgradeNodeInfoDisplay>& type) {
    type.Field("upgradeContext", &UpgradeNodeInfoDisplay::upgradeContext)
        .Field("enableNodeToggle", &UpgradeNodeInfoDisplay::enableNodeToggle)
        .Field("energyScore", &UpgradeNodeInfoDisplay::energyScore)
        .Field("energySprite", &UpgradeNodeInfoDisplay::energySprite)
        .Field("levelPrefix", &UpgradeNodeInfoDisplay::levelPrefix)
        .Field("background", &UpgradeNodeInfoDisplay::background)
        .Field("levelText", &UpgradeNodeInfoDisplay::levelText)
        .Field("levelUpHeader", &UpgradeNodeInfoDisplay::levelUpHeader)
        .Field("levelCostText", &UpgradeNodeInfoDisplay::levelCostText)
        .Field("levelUpButton", &UpgradeNodeInfoDisplay::levelUpButton)
        .Field("informationContainer", &UpgradeNodeInfoDisplay::informationContainer)
        .Field("resourcesContainer", &UpgradeNodeInfoDisplay::resourcesContainer)
        .Field("informationArrow", &UpgradeNodeInfoDisplay::informationArrow)
        .Field("productionDisplayTemplate", &UpgradeNodeInfoDisplay::productionDisplayTemplate)
        .Field("onDisplayHiddenEvent", &UpgradeNodeInfoDisplay::onDisplayHiddenEvent)
        .Method("ShowUpgrade", &UpgradeNodeInfoDisplay::ShowUpgrade)
        .Method("TryPurchaseLevelUp", &UpgradeNodeInfoDisplay::TryPurchaseLevelUp)
        .Method("OnToggle", &UpgradeNodeInfoDisplay::OnToggle);
}

void UpgradeNodeInfoDisplay::OnCreated() {
    EntityDisplayController::OnCreated();
    // The callback holds a ref and tests it on each call, rather than a raw pointer, so it does
    // nothing once the ref yields no panel.
    Engine::Ref<UpgradeNodeInfoDisplay> self = this;
    if (Ostrello::ContextManager* context = upgradeContext.Get())
        context->onContextChanged().Subscribe(this, [self] {
            if (UpgradeNodeInfoDisplay* panel = self.Get()) panel->ShowUpgrade();
        });
}

void UpgradeNodeInfoDisplay::ShowUpgrade() {
    Ostrello::ContextManager* context = upgradeContext.Get();
    TreeUpgrade* shown = context ? context->GetContext<TreeUpgrade>() : nullptr;
    if (!shown) return;
    // Both fields are set first: ShownPrice and the refreshes below choose by them between buying
    // and levelling up.
    upgrade = shown;
    upgradePurchased = !shown->IsTemplate();
    if (Engine::UiImage* image = background.Get())
        image->color = shown->GetData<Engine::Color>("Color", Engine::Color{0, 0, 0, 0});
    if (Engine::Toggle* toggle = enableNodeToggle.Get()) {
        // Set without a notification, so that showing an upgrade is not taken for the player
        // switching it.
        toggle->SetIsOnWithoutNotify(shown->enabled);
        // A root cannot be switched off.
        toggle->GetSceneObject().SetActive(upgradePurchased && !shown->IsRoot());
    }
    if (Engine::Transform* holding = resourcesContainer.Get())
        holding->GetSceneObject().SetActive(upgradePurchased);
    UpdateNodeInfo();
    UpdateOutputInfo();
    Show();
    EntityDisplayController::Initialize(shown);
}

int UpgradeNodeInfoDisplay::ShownPrice() {
    TreeUpgrade* shown = upgrade.Get();
    if (!shown) return 0;
    return upgradePurchased ? shown->LevelUpCost() : shown->Cost();
}

void UpgradeNodeInfoDisplay::UpdateNodeInfo() {
    TreeUpgrade* shown = upgrade.Get();
    if (!shown) return;
    // With maxLevel 5, level 3 reads "LV.3" under the default prefix, while level 5 reads "MAX"
    // and hides the button.
    const bool below = shown->Level() < shown->maxLevel;
    if (Engine::Text* header = levelUpHeader.Get()) header->text = upgradePurchased ? "Level Up" : "Purchase";
    if (Engine::Text* level = levelText.Get())
        level->text = below ? levelPrefix + std::to_string(shown->Level()) : std::string("MAX");
    if (Engine::Text* cost = levelCostText.Get()) cost->text = std::to_string(ShownPrice());
    if (Engine::Button* button = levelUpButton.Get()) button->GetSceneObject().SetActive(below);
}

UpgradeProductionDisplay* UpgradeNodeInfoDisplay::AddRow(Engine::Transform& container, Engine::Sprite* icon,
                                                         int amount, bool withWarning) {
    // Without a template no row is made and null comes back, so a caller must test the result
    // before using it.
    UpgradeProductionDisplay* original = productionDisplayTemplate.Get();
    if (!original) return nullptr;
    UpgradeProductionDisplay& row = Engine::Instantiate(*original, &container.GetSceneObject());
    row.Initialize(icon, std::to_string(amount), withWarning);
    return &row;
}

void UpgradeNodeInfoDisplay::UpdateOutputInfo() {
    TreeUpgrade* shown = upgrade.Get();
    Engine::Transform* container = informationContainer.Get();
    if (!shown || !container) return;
    // The rows are made in the order they are read: inputs, the arrow with the run time, then
    // outputs. The old ones therefore have to go first.
    ClearRows(*container);
    container->GetSceneObject().SetActive(ShowsProduction(*shown));
    // What a product becomes: the nutrient, passed on to a child, or energy.
    Engine::Sprite* const energy = energySprite.Get();
    auto product = [&](NutrientEntity* nutrient) {
        // The choice is the same for the whole upgrade: with an enabled child each product shows
        // its own icon, otherwise each shows the energy sprite.
        return shown->HasEnabledChildren() ? IconOf(nutrient) : energy;
    };
    // Held in 64 bits so that the products below do not overflow before they are clamped: level
    // 1,000,000 times an amount of 5,000 is 5,000,000,000, above the int limit of 2,147,483,647.
    const std::int64_t level = shown->Level();
    // A root takes no input, so it gets a single row and no arrow; at level 3 that row reads 6.
    if (auto* root = dynamic_cast<NutrientUpgrade*>(shown)) {
        AddRow(*container, product(root->nutrient.Get()), ClampToInt(level * 2), false);
        return;
    }
    auto* converter = dynamic_cast<OutputUpgrade*>(shown);
    if (!converter) return;
    for (const NutrientTally& tally : converter->input)
        AddRow(*container, IconOf(tally.nutrient.Get()), ClampToInt(level * tally.amount),
               converter->HasRunWarningForNutrient(tally.nutrient.Get()));
    if (Engine::SceneObject* arrow = informationArrow.Get()) {
        Engine::SceneObject& copy = Engine::Instantiate(*arrow, &container->GetSceneObject());
        if (auto* label = copy.GetComponentInChildren<Engine::Text>(true))
            label->text = Engine::Format("{0}s", converter->runTime).text;
    }
    // Each output row is put in the last place. The child count still includes old rows awaiting
    // destruction, so the index has to count them too.
    for (const NutrientTally& tally : converter->output)
        if (UpgradeProductionDisplay* row =
                AddRow(*container, product(tally.nutrient.Get()), ClampToInt(level * tally.amount), false))
            row->GetSceneObject().SetSiblingIndex(static_cast<int>(container->GetSceneObject().ChildCount()) -
                                                  1);
}

void UpgradeNodeInfoDisplay::UpdateHoldingInfo() {
    TreeUpgrade* shown = upgrade.Get();
    Engine::Transform* container = resourcesContainer.Get();
    if (!shown || !container) return;
    container->GetSceneObject().SetActive(ShowsProduction(*shown));
    std::vector<std::pair<Engine::Sprite*, int>> held;
    if (auto* root = dynamic_cast<NutrientUpgrade*>(shown)) {
        held.emplace_back(IconOf(root->nutrient.Get()), root->Output());
    } else if (auto* converter = dynamic_cast<OutputUpgrade*>(shown)) {
        for (const auto& [nutrient, amount] : converter->Output())
            held.emplace_back(IconOf(nutrient.Get()), amount);
    }
    // The holdings change every frame, so their rows are kept and rewritten rather than made anew.
    std::size_t used = 0;
    Engine::SceneObject& rows = container->GetSceneObject();
    // Live rows are matched to holdings by order. With three rows and two holdings, the first two
    // are rewritten and the third is removed; with one row and three holdings, the loop after this
    // one adds two. Children without a row component are left alone.
    for (std::size_t i = 0; i < rows.ChildCount(); ++i) {
        Engine::SceneObject& row = rows.Child(i);
        auto* display = row.GetComponent<UpgradeProductionDisplay>();
        if (row.IsMarkedForDestruction() || !display) continue;
        if (used < held.size()) {
            display->Initialize(held[used].first, std::to_string(held[used].second), false);
            ++used;
        } else {
            row.SetActive(false);
            Engine::World::Current().Destroy(row);
        }
    }
    for (; used < held.size(); ++used) AddRow(*container, held[used].first, held[used].second, false);
}

void UpgradeNodeInfoDisplay::OnFrame() {
    EntityDisplayController::OnFrame();
    if (!upgrade) return;
    if (upgradePurchased) UpdateHoldingInfo();
    if (Engine::Button* button = levelUpButton.Get()) {
        Ostrello::IPoints* score = energyScore.Get();
        // Checked each frame because the score can change while the panel is open; a missing score
        // keeps the button off.
        button->SetInteractable(score && score->Value() >= ShownPrice());
    }
}

void UpgradeNodeInfoDisplay::TryPurchaseLevelUp() {
    TreeUpgrade* shown = upgrade.Get();
    Ostrello::IPoints* score = energyScore.Get();
    TreeData* tree = SelectedPlot::Tree();
    if (!shown || !score || !tree) return;
    if (!upgradePurchased) {
        // Bought since the panel opened (the quick panel, a second press while it hides): the
        // purchase would take the energy and add nothing.
        if (tree->HasUpgrade(shown)) return;
        const int cost = shown->Cost();
        if (score->Value() < cost) return;
        // upgradePurchased stays false after this until ShowUpgrade runs again, which is why a
        // second press reaches the HasUpgrade test above rather than the level loop.
        UpgradePrices::Spend(*score, cost);
        shown->Select();
        Hide();
        return;
    }
    const int steps = Engine::Input::GetKey(Engine::KeyCode::LeftShift) ? 10 : 1;
    for (int step = 0; step < steps && shown->Level() < shown->maxLevel; ++step) {
        // The price is read anew at each step since it belongs to the next level. With 100 energy
        // and prices of 30, 40 and 50, Shift buys two levels, leaves 30 and stops at the third.
        const int price = shown->LevelUpCost();
        // The energy only falls, so the first level it does not cover ends the buying.
        if (price > score->Value()) break;
        UpgradePrices::Spend(*score, price);
        tree->LevelUpUpgrade(shown);
        // Refreshed inside the loop, so a press that buys nothing leaves the panel as it was.
        UpdateNodeInfo();
        UpdateOutputInfo();
    }
}

void UpgradeNodeInfoDisplay::OnToggle(bool enable) {
    if (TreeUpgrade* shown = upgrade.Get()) shown->SetEnabled(enable);
}

void UpgradeNodeInfoDisplay::Hide() {
    // The event goes out after the base class's Hide has returned, and at each call, whether or
    // not the panel was showing.
    EntityDisplayController::Hide();
    if (Ostrello::GlobalEvent* hidden = onDisplayHiddenEvent.Get()) hidden->InvokeGlobal();
}
