/*
 * Fills the garden's information displays with the selected plot's factors, the finished tree
 * count and a score's maximum. Each display reads its values as it is enabled and keeps no
 * subscription here, so a value that changes while the display stays open shows at the next
 * enabling, or for the maximum after a call of `UpdateText`. A missing source ends the update
 * early and leaves the old texts standing.
 */
#include "garden/screens/garden_displays.h"

#include <string>

#include "base/text_format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "garden/economy/selected_plot.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "services/scoring/score.h"

namespace {

// "x" and the value on the label, whose parent shows only while the value exceeds 1.
void ShowFactor(Engine::Text* label, const std::string& value, bool shown) {
    if (!label) return;
    label->text = "x" + value;
    // A label without a parent gets its text but stays visible whatever `shown` says.
    if (Engine::SceneObject* parent = label->GetSceneObject().Parent()) parent->SetActive(shown);
}

}  // namespace

void BonusesDisplay::Describe(Engine::TypeBuilder<BonusesDisplay>& type) {
    type.Field("recycleDisplay", &BonusesDisplay::recycleDisplay)
        .Field("energyDisplay", &BonusesDisplay::energyDisplay)
        .Field("speedDisplay", &BonusesDisplay::speedDisplay)
        .Field("timeDisplay", &BonusesDisplay::timeDisplay);
}

void BonusesDisplay::OnEnabled() {
    HubController* hub = HubController::Existing();
    LevelNode* plot = hub ? hub->SelectedLevel() : nullptr;
    // Without a plot or a tree all four labels keep both their last text and their visibility.
    if (!plot || !SelectedPlot::Tree()) return;
    int recycle = plot->RecycleMultiplier();
    int energy = plot->EnergyMultiplier();
    float speed = plot->SpeedMultiplier();
    int time = plot->TimeMultiplier();
    ShowFactor(recycleDisplay.Get(), std::to_string(recycle), recycle > 1);
    ShowFactor(energyDisplay.Get(), std::to_string(energy), energy > 1);
    // The speed is a float, so 1.5 counts as a bonus too; `std::to_string` would print it as
    // "1.500000".
    ShowFactor(speedDisplay.Get(), Engine::Format("{0}", speed).text, speed > 1);
    ShowFactor(timeDisplay.Get(), std::to_string(time), time > 1);
}

void SavePlanetScore::Describe(Engine::TypeBuilder<SavePlanetScore>& type) {
    type.Field("savePlanetValue", &SavePlanetScore::savePlanetValue);
}

int SavePlanetScore::Value() const {
    HubController* hub = HubController::Existing();
    return hub ? hub->FinishedTreeCount() : 0;
}

void SavePlanetScoreDisplay::Describe(Engine::TypeBuilder<SavePlanetScoreDisplay>& type) {
    type.Field("score", &SavePlanetScoreDisplay::score)
        .Field("goalFill", &SavePlanetScoreDisplay::goalFill)
        .Field("text", &SavePlanetScoreDisplay::text);
}

void SavePlanetScoreDisplay::OnEnabled() {
    const SavePlanetScore* goal = score.Get();
    // A goal of 0 trees would divide by zero in both the remainder and the quotient below.
    if (!goal || goal->savePlanetValue <= 0) return;
    int finished = goal->Value();
    int perGoal = goal->savePlanetValue;
    // With 8 trees per goal, 19 finished trees fill 19 % 8 = 3 of 8, or 0.375, and the label shows
    // 19 / 8 = 2. At 24 trees the fill falls back to 0 as the label moves to 3.
    if (Engine::UiImage* fill = goalFill.Get())
        fill->fillAmount = static_cast<float>(finished % perGoal) / static_cast<float>(perGoal);
    if (Engine::Text* label = text.Get()) label->text = std::to_string(finished / perGoal);
}

void ScoreMaxDisplay::Describe(Engine::TypeBuilder<ScoreMaxDisplay>& type) {
    type.Field("score", &ScoreMaxDisplay::score)
        .Field("prefix", &ScoreMaxDisplay::prefix)
        .Method("UpdateText", &ScoreMaxDisplay::UpdateText);
}

void ScoreMaxDisplay::OnCreated() { text_ = GetComponent<Engine::Text>(); }

void ScoreMaxDisplay::OnEnabled() { UpdateText(); }

void ScoreMaxDisplay::UpdateText() {
    Engine::Text* label = text_.Get();
    const Ostrello::Score* shown = score.Get();
    if (!label || !shown) return;
    // The prefix is joined without a separator, so a space between it and the number has to be
    // part of `prefix`.
    label->text = prefix + Engine::Format("{0:N0}", shown->maxValue).text;
}
