/*
 * Keeps a level badge in step with the selected plot's tree for as long as the component is
 * enabled. Enabling subscribes to the score, hands two callbacks to `level_` and then draws once
 * by hand; disabling ends both subscriptions. A level change runs both updates, while a score
 * change runs only `CheckEnergy`, since the icon and the bar's visibility don't depend on points.
 */
#include "garden/screens/tree_level_display.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/ui_image.h"
#include "garden/economy/selected_plot.h"
#include "garden/hub/hub_controller.h"
#include "garden/screens/level_progress.h"
#include "services/scoring/score.h"

void TreeLevelDisplay::Describe(Engine::TypeBuilder<TreeLevelDisplay>& type) {
    type.Field("energyScore", &TreeLevelDisplay::energyScore)
        .Field("icon", &TreeLevelDisplay::icon)
        .Field("background", &TreeLevelDisplay::background)
        .Field("progress", &TreeLevelDisplay::progress)
        .Field("highlight", &TreeLevelDisplay::highlight)
        .Field("unavailableColor", &TreeLevelDisplay::unavailableColor)
        .Field("availableColor", &TreeLevelDisplay::availableColor)
        .Method("CheckEnergy", &TreeLevelDisplay::CheckEnergy)
        .Method("UpdateLevel", &TreeLevelDisplay::UpdateLevel);
}

void TreeLevelDisplay::OnEnabled() {
    if (Ostrello::Score* score = energyScore.Get())
        score->onPointsChanged().Subscribe(this, [this] { CheckEnergy(); });
    // The plot is asked for its tree only once the hub is loaded. Without a tree the score
    // subscription stays, and `OnDisabled` removes it.
    TreeData* tree = HubController::Loaded() ? SelectedPlot::Tree() : nullptr;
    if (!tree) return;
    level_.Listen(*this, *tree, [this] { UpdateLevel(); });
    level_.Listen(*this, *tree, [this] { CheckEnergy(); });
    // The level first: the bar of a tree shown before may belong to a level this one lacks.
    UpdateLevel();
    CheckEnergy();
}

void TreeLevelDisplay::OnDisabled() {
    if (Ostrello::Score* score = energyScore.Get()) score->onPointsChanged().Unsubscribe(this);
    level_.End(*this);
}

void TreeLevelDisplay::UpdateLevel() {
    TreeData* tree = level_.Tree();
    if (!tree) return;
    if (Engine::UiImage* image = icon.Get())
        if (const GrowOperation* op = tree->GrowthOp()) image->sprite = op->icon;
    // At the last level the slider's whole object goes, so its leftover value isn't seen.
    if (Engine::Slider* bar = progress.Get())
        bar->GetSceneObject().SetActive(tree->NextGrowthOp() != nullptr);
}

void TreeLevelDisplay::CheckEnergy() {
    TreeData* tree = level_.Tree();
    std::optional<LevelProgress> next = tree ? LevelProgress::Of(*tree, energyScore.Get()) : std::nullopt;
    // With no tree or no next level, the bar, the background and the glow keep what they last
    // showed.
    if (!next) return;
    if (Engine::Slider* bar = progress.Get()) bar->SetValue(next->fraction);
    if (Engine::UiImage* image = background.Get())
        image->color = next->affordable ? availableColor : unavailableColor;
    if (Engine::SceneObject* glow = highlight.Get()) glow->SetActive(next->affordable);
}
