/*
 * Draws the current tree's time resource as a row of sliders, one for each charge. OnCreated
 * collects the sliders, OnEnabled looks up the tree's time upgrade, and OnFrame sets the
 * affordability marker and hands the resource to UpdateSlices. The tree is read every frame but
 * the upgrade only on enabling; without either one the frame changes nothing.
 */
#include "garden/hub/time_charge_display.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/contexts/context_manager.h"
#include "garden/economy/end_upgrade.h"
#include "garden/economy/selected_plot.h"
#include "garden/model/tree_data.h"
#include "services/scoring/score.h"

void TimeChargeDisplay::Describe(Engine::TypeBuilder<TimeChargeDisplay>& type) {
    type.Field("energyScore", &TimeChargeDisplay::energyScore)
        .Field("enabledColor", &TimeChargeDisplay::enabledColor)
        .Field("disabledColor", &TimeChargeDisplay::disabledColor)
        .Field("upgradeableImage", &TimeChargeDisplay::upgradeableImage)
        .Field("highlightObjects", &TimeChargeDisplay::highlightObjects)
        .Field("container", &TimeChargeDisplay::container)
        .Field("upgradeContext", &TimeChargeDisplay::upgradeContext)
        .Method("OnClick", &TimeChargeDisplay::OnClick);
}

void TimeChargeDisplay::OnCreated() {
    fills.clear();
    if (!container) return;
    std::vector<Engine::Slider*> sliders;
    container->GetComponentsInChildren(sliders, true);
    // The order found here matters: UpdateSlices takes a slider's position in the list as the
    // number of its charge.
    fills.assign(sliders.begin(), sliders.end());
}

void TimeChargeDisplay::OnEnabled() {
    TreeData* tree = SelectedPlot::Tree();
    timeUpgrade = tree ? tree->GetTimeUpgrade() : nullptr;
}

void TimeChargeDisplay::OnFrame() {
    TreeData* tree = SelectedPlot::Tree();
    TimeUpgrade* upgrade = timeUpgrade.Get();
    if (!tree || !upgrade) return;
    if (Engine::SceneObject* marker = upgradeableImage.Get()) {
        // There is nothing to afford beyond the last level.
        bool affordable =
            energyScore && energyScore->Value() >= upgrade->LevelUpCost() && !upgrade->IsMaxLevel();
        marker->SetActive(affordable);
    }
    UpdateSlices(tree->timeResource, tree->MaxTimeResource());
}

// With a value of 2.4 and a max of 4, sliders 0 and 1 get enabledColor, sliders 2 and 3 get
// disabledColor, and sliders from 4 on are hidden.
void TimeChargeDisplay::UpdateSlices(float value, int max) {
    float full = std::floor(value);
    for (std::size_t i = 0; i < fills.size(); ++i) {
        Engine::Slider* slider = fills[i].Get();
        if (!slider) continue;
        auto charge = static_cast<float>(i);
        slider->GetSceneObject().SetActive(static_cast<int>(i) < max);
        if (Engine::RectTransform* fill = slider->fillRect.Get())
            if (auto* image = fill->GetComponent<Engine::UiImage>())
                image->color = charge < full ? enabledColor : disabledColor;
        // Slider 2 is given 0.4 in that example, while slider 0 is given 2.4 and slider 3 is given
        // -0.6: the difference is not clamped here.
        slider->SetValueWithoutNotify(value - charge);
    }
    // Compares the unrounded value, so with a max of 4 the highlights are off at 3.9 and on at 4.
    for (const Engine::Ref<Engine::SceneObject>& highlight : highlightObjects)
        if (Engine::SceneObject* shown = highlight.Get()) shown->SetActive(value >= static_cast<float>(max));
}

void TimeChargeDisplay::OnClick() {
    if (Ostrello::ContextManager* context = upgradeContext.Get())
        if (TimeUpgrade* upgrade = timeUpgrade.Get()) context->SetObject(upgrade);
}
