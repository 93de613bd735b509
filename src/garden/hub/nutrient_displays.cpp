/*
 * Shows the tap combo, the tap controls and the nutrient tallies of the selected plot's tree.
 * NutrientComboDisplay redraws when its combo signals a change and schedules its own hiding.
 * NutrientControls follows the tree it subscribed to until that tree is complete.
 * NutrientTalliesDisplay makes its counters read the tree afresh each time it is enabled.
 */
#include "garden/hub/nutrient_displays.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "garden/economy/nutrient_combo.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/economy/selected_plot.h"
#include "garden/model/tree_data.h"

void NutrientComboDisplay::Describe(Engine::TypeBuilder<NutrientComboDisplay>& type) {
    type.Field("combo", &NutrientComboDisplay::combo)
        .Field("counterText", &NutrientComboDisplay::counterText)
        .Field("counterFill", &NutrientComboDisplay::counterFill)
        .Field("hideTime", &NutrientComboDisplay::hideTime)
        .Method("UpdateInfo", &NutrientComboDisplay::UpdateInfo)
        .Method("Hide", &NutrientComboDisplay::Hide);
}

void NutrientComboDisplay::OnCreated() {
    animator = GetComponent<Engine::Animator>();
    if (NutrientCombo* taps = combo.Get())
        taps->onComboChanged.Subscribe(this, &NutrientComboDisplay::UpdateInfo);
}

void NutrientComboDisplay::UpdateInfo() {
    NutrientCombo* taps = combo.Get();
    if (!taps) return;
    // Drops the hiding scheduled by the previous change, so that it cannot cut short the display
    // of this one.
    CancelInvoke("Hide");
    GetSceneObject().SetActive(true);
    int multiplier = taps->Multiplier();
    float percent = taps->CounterPercent();
    // A bump while the combo climbs toward its next step; a new step, or a new combo, is added.
    const char* trigger = multiplier == currentMultiplier && percent != currentPercent ? "Bump" : "Add";
    // Going from a percent of 0.2 to 0.4 at multiplier 2 gives "Bump"; reaching multiplier 3 gives
    // "Add", and so does an update that repeats both stored values.
    if (Engine::Animator* animation = animator.Get()) animation->SetTrigger(trigger);
    if (Engine::Text* text = counterText.Get()) {
        text->text = "x" + std::to_string(multiplier);
        text->GetSceneObject().SetActive(multiplier > 1);
    }
    if (Engine::UiImage* fill = counterFill.Get()) fill->fillAmount = percent;
    // Stored only after the trigger is chosen, since the choice compares the new values with
    // these.
    currentMultiplier = multiplier;
    currentPercent = percent;
    // With a timeout of 2 seconds and the default hideTime, Hide runs 1.5 seconds after the latest
    // change.
    Invoke("Hide", taps->timeout - hideTime);
}

void NutrientComboDisplay::Hide() {
    if (Engine::Animator* animation = animator.Get()) animation->SetTrigger("Hide");
}

void NutrientControls::Describe(Engine::TypeBuilder<NutrientControls>& type) {
    type.Method("CheckLevel", &NutrientControls::CheckLevel);
}

void NutrientControls::OnEnabled() {
    TreeData* tree = SelectedPlot::Tree();
    if (!tree) return;
    // A complete tree is handled before subscribing, so subscribed_ stays null and OnDisabled has
    // nothing to undo.
    if (tree->IsComplete()) {
        GetSceneObject().SetActive(false);
        return;
    }
    subscribed_ = tree;
    subscription_ = tree->onLevelChanged.Subscribe(this, &NutrientControls::CheckLevel);
}

void NutrientControls::OnDisabled() {
    // The tree subscribed to, which need not be the current one by now.
    if (TreeData* tree = subscribed_.Get()) tree->onLevelChanged.Unsubscribe(subscription_);
    // Cleared so that a later disabling without a new subscription does not reuse the old id.
    subscribed_ = nullptr;
}

void NutrientControls::CheckLevel() {
    // Reads the tree that was subscribed to, not the selected one, so a level change is judged on
    // the tree that signalled it.
    TreeData* tree = subscribed_.Get();
    if (tree && tree->IsComplete()) GetSceneObject().SetActive(false);
}

void NutrientCounterDisplay::Describe(Engine::TypeBuilder<NutrientCounterDisplay>& type) {
    type.Field("entity", &NutrientCounterDisplay::entity)
        .Field("countText", &NutrientCounterDisplay::countText)
        .Field("defaultSize", &NutrientCounterDisplay::defaultSize)
        .Field("maxSize", &NutrientCounterDisplay::maxSize)
        .Method("Initialize", &NutrientCounterDisplay::Initialize);
}

// Without a tree or an entity the display stays as it was; a nutrient still locked hides it.
void NutrientCounterDisplay::Initialize() {
    TreeData* tree = SelectedPlot::Tree();
    if (!tree || !entity) return;
    if (!tree->IsNutrientUnlocked(entity->name)) {
        GetSceneObject().SetActive(false);
        return;
    }
    NutrientEntity* own = tree->GetNutrient(entity->name);
    if (!own) return;
    // The clamp keeps the width between defaultSize and maxSize: with the defaults 80 and 260, a
    // share of 0.5 gives 80 + 180 * 0.5 = 170.
    float share = std::clamp(tree->GetNutrientAffect(own), 0.0f, 1.0f);
    // The height is relative to the layout's: the tallies stand side by side in a row.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform()))
        rect->SetSizeDelta({defaultSize + (maxSize - defaultSize) * share, 1});
    if (Engine::Text* text = countText.Get()) text->text = std::to_string(own->Count());
    // Brings back a counter that an earlier call hid while the nutrient was locked.
    GetSceneObject().SetActive(true);
}

void NutrientTalliesDisplay::Describe(Engine::TypeBuilder<NutrientTalliesDisplay>& type) {
    type.Field("counterDisplays", &NutrientTalliesDisplay::counterDisplays);
}

void NutrientTalliesDisplay::OnEnabled() {
    // Counters are reached through this list, so one that has deactivated itself is still
    // refreshed and can reappear.
    for (const Engine::Ref<NutrientCounterDisplay>& counter : counterDisplays)
        if (NutrientCounterDisplay* display = counter.Get()) display->Initialize();
}
