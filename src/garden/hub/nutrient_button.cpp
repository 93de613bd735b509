/*
 * Keeps one nutrient's button in step with the tree of the selected plot. OnStarted hooks up two
 * ways to show it: TryActivate sets the visibility without animation, at start and on the
 * game-start event, while CheckUnlocked reveals it with the "Show" trigger after a purchase.
 * OnFrame polls whether the tree can take a tap, and a press goes through AddNutrient to the combo
 * and then the tree.
 */
#include "garden/hub/nutrient_button.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "garden/economy/nutrient_combo.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/economy/nutrient_upgrade.h"
#include "garden/economy/selected_plot.h"
#include "garden/model/tree_data.h"

void NutrientButton::Describe(Engine::TypeBuilder<NutrientButton>& type) {
    type.Field("key", &NutrientButton::key)
        .Field("combo", &NutrientButton::combo)
        .Field("startGameEvent", &NutrientButton::startGameEvent)
        .Method("AddNutrient", &NutrientButton::AddNutrient)
        .Method("TryActivate", &NutrientButton::TryActivate);
}

void NutrientButton::OnStarted() {
    button = GetComponent<Engine::Button>();
    animator = GetComponent<Engine::Animator>();
    TreeUpgrade::onUpgradeSelected().Subscribe(this, &NutrientButton::CheckUnlocked);
    // The callback holds a Ref and resolves it at each call, so it does nothing once the button
    // can no longer be reached.
    Engine::Ref<NutrientButton> self = this;
    const std::vector<Ostrello::EventHandlerBasic::Callback> started{[self](const std::any&) {
        if (NutrientButton* live = self.Get()) live->TryActivate(nullptr);
    }};
    startGameEvent.Initialize(*this, started);
    TryActivate(nullptr);
}

void NutrientButton::OnDestroyed() { startGameEvent.Destroy(); }

bool NutrientButton::Unlocked() const {
    TreeData* tree = SelectedPlot::Tree();
    return tree && key && tree->IsNutrientUnlocked(key->name);
}

void NutrientButton::TryActivate(Engine::Object* /*value*/) {
    GetSceneObject().SetActive(Unlocked());
    // Turned off so that this path shows no animation; CheckUnlocked turns it on again for a
    // purchase.
    if (Engine::Animator* animation = animator.Get()) animation->SetEnabled(false);
}

void NutrientButton::CheckUnlocked(TreeUpgrade& upgrade) {
    // Other kinds of upgrade and a button already showing are passed over, so the animation plays
    // only on the change from hidden to shown.
    if (!dynamic_cast<NutrientUpgrade*>(&upgrade) || GetSceneObject().ActiveSelf() || !Unlocked()) return;
    GetSceneObject().SetActive(true);
    if (Engine::Animator* animation = animator.Get()) {
        animation->SetEnabled(true);
        animation->SetTrigger("Show");
    }
}

void NutrientButton::OnFrame() {
    TreeData* tree = SelectedPlot::Tree();
    if (Engine::Button* press = button.Get()) press->SetInteractable(tree && tree->Interactable());
}

void NutrientButton::AddNutrient() {
    TreeData* tree = SelectedPlot::Tree();
    if (!tree || !key) return;
    // Two fingers may press in one frame, before the button is made uninteractable: a tap without
    // a charge to spend pays nothing.
    if (!tree->Interactable()) return;
    if (NutrientCombo* taps = combo.Get()) taps->Increment();
    tree->AddNutrient(key->name);
}
