/*
 * Draws the selected tree's levels as a row of stages, with a button that buys the next one.
 * Enabling the panel rebuilds the row from the tree's growth operations, and each stage then
 * listens to the level and the score by itself. Level changes decide what is visible, namely
 * marks, bars, the price and the button; score changes refresh only the fill of the current stage
 * and whether the button can be pressed. A press just asks the tree to grow and touches no widget.
 */
#include "garden/screens/tree_lifecycle_display.h"

#include <string>

#include "base/text_format.h"
#include "engine/scene/cloner.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/extensions/hierarchy_extensions.h"
#include "garden/economy/selected_plot.h"
#include "garden/screens/level_progress.h"
#include "services/scoring/score.h"

void TreeLifecycleStageDisplay::Describe(Engine::TypeBuilder<TreeLifecycleStageDisplay>& type) {
    type.Field("activeGroup", &TreeLifecycleStageDisplay::activeGroup)
        .Field("progressGroup", &TreeLifecycleStageDisplay::progressGroup)
        .Field("iconGroup", &TreeLifecycleStageDisplay::iconGroup)
        .Field("levelText", &TreeLifecycleStageDisplay::levelText)
        .Field("progressImage", &TreeLifecycleStageDisplay::progressImage)
        .Field("icon", &TreeLifecycleStageDisplay::icon)
        .Field("energyScore", &TreeLifecycleStageDisplay::energyScore)
        .Field("inactiveAlpha", &TreeLifecycleStageDisplay::inactiveAlpha)
        .Field("growOp", &TreeLifecycleStageDisplay::growOp)
        .Method("Initialize", &TreeLifecycleStageDisplay::Initialize)
        .Method("UpdateLevel", &TreeLifecycleStageDisplay::UpdateLevel)
        .Method("OnEnergyChanged", &TreeLifecycleStageDisplay::OnEnergyChanged);
}

void TreeLifecycleStageDisplay::OnEnabled() {
    if (Ostrello::Score* score = energyScore.Get())
        score->onPointsChanged().Subscribe(this, [this] { OnEnergyChanged(); });
    TreeData* tree = SelectedPlot::Tree();
    if (!tree) return;
    level_.Listen(*this, *tree, [this] { UpdateLevel(); });
    // A stage made while its row is still being shown is enabled after it is initialised.
    UpdateLevel();
}

void TreeLifecycleStageDisplay::OnDisabled() {
    level_.End(*this);
    if (Ostrello::Score* score = energyScore.Get()) score->onPointsChanged().Unsubscribe(this);
}

// Can run before or after `OnEnabled`. `UpdateLevel` is called from both and does nothing until
// the stage has its operation and `level_` has a tree, so whichever comes second draws the stage.
void TreeLifecycleStageDisplay::Initialize(GrowOperation* op) {
    growOp = op;
    TreeData* tree = SelectedPlot::Tree();
    if (!op || !tree) return;
    if (Engine::UiImage* image = icon.Get()) image->sprite = op->icon;
    // Indices start at zero, so the operation at index 0 is labelled "1".
    if (Engine::Text* text = levelText.Get()) text->text = std::to_string(tree->GetOperationIndex(op) + 1);
    UpdateLevel();
}

void TreeLifecycleStageDisplay::UpdateLevel() {
    TreeData* tree = level_.Tree();
    if (!tree || !growOp) return;
    // The two flags give three looks: done shows the mark, current shows the bar, and a stage that
    // is neither shows only its icon, at 0.8 opacity with the default `inactiveAlpha`.
    bool done = tree->IsGrowOperationComplete(growOp.Get());
    // The last level has nothing to grow toward, so it is never the current stage.
    bool current = tree->GrowthOp() == growOp.Get() && tree->NextGrowthOp();
    if (Engine::CanvasGroup* group = iconGroup.Get()) group->alpha = done || current ? 1 : inactiveAlpha;
    if (Engine::SceneObject* mark = activeGroup.Get()) mark->SetActive(done);
    if (Engine::SceneObject* bar = progressGroup.Get()) bar->SetActive(current);
    // Fills the bar in the same pass that may have just shown it, because `OnEnergyChanged` skips
    // stages whose bar is off and their fill may be out of date.
    ShowProgress(*tree);
}

// Every stage hears each score change, but only one with its bar switched on has a fill worth
// computing.
void TreeLifecycleStageDisplay::OnEnergyChanged() {
    TreeData* tree = level_.Tree();
    Engine::SceneObject* bar = progressGroup.Get();
    if (tree && bar && bar->ActiveSelf()) ShowProgress(*tree);
}

// The progress belongs to the tree, not to this stage's operation, so it means something only on
// the current stage. With no next level the fill keeps its value.
void TreeLifecycleStageDisplay::ShowProgress(TreeData& tree) {
    std::optional<LevelProgress> next = LevelProgress::Of(tree, energyScore.Get());
    if (Engine::UiImage* fill = progressImage.Get(); fill && next) fill->fillAmount = next->fraction;
}

void TreeLifecycleDisplay::Describe(Engine::TypeBuilder<TreeLifecycleDisplay>& type) {
    type.Field("ageDisplayText", &TreeLifecycleDisplay::ageDisplayText)
        .Field("purchaseNextLevelButton", &TreeLifecycleDisplay::purchaseNextLevelButton)
        .Field("purchaseButtonSparkles", &TreeLifecycleDisplay::purchaseButtonSparkles)
        .Field("nextLevelEnergyText", &TreeLifecycleDisplay::nextLevelEnergyText)
        .Field("energyScore", &TreeLifecycleDisplay::energyScore)
        .Field("stageTemplate", &TreeLifecycleDisplay::stageTemplate)
        .Field("stagesLayout", &TreeLifecycleDisplay::stagesLayout)
        .Method("UpdateLevel", &TreeLifecycleDisplay::UpdateLevel)
        .Method("CheckEnergy", &TreeLifecycleDisplay::CheckEnergy)
        .Method("OnEnergyChanged", &TreeLifecycleDisplay::OnEnergyChanged)
        .Method("TriggerNextLevel", &TreeLifecycleDisplay::TriggerNextLevel);
}

void TreeLifecycleDisplay::OnEnabled() {
    TreeData* tree = SelectedPlot::Tree();
    // Without a tree nothing is subscribed and the row stays as it was.
    if (!tree) return;
    level_.Listen(*this, *tree, [this] { UpdateLevel(); });
    level_.Listen(*this, *tree, [this] { CheckEnergy(); });
    if (Ostrello::Score* score = energyScore.Get())
        score->onPointsChanged().Subscribe(this, [this] { OnEnergyChanged(); });
    if (Engine::SceneObject* layout = stagesLayout.Get()) {
        // The old stages go first; otherwise each enabling would add another full row behind the
        // last one.
        Ostrello::ExtensionMethods::DestroyChildren(*layout);
        if (TreeLifecycleStageDisplay* stage = stageTemplate.Get())
            for (const Engine::Ref<GrowOperation>& op : tree->growthOperations)
                Engine::Instantiate(*stage, layout).Initialize(op.Get());
    }
    // The subscriptions report only later changes, so the first state is drawn here.
    UpdateLevel();
    CheckEnergy();
}

void TreeLifecycleDisplay::OnDisabled() {
    level_.End(*this);
    if (Ostrello::Score* score = energyScore.Get()) score->onPointsChanged().Unsubscribe(this);
}

void TreeLifecycleDisplay::UpdateLevel() {
    TreeData* tree = level_.Tree();
    if (Engine::Text* text = ageDisplayText.Get(); text && tree) text->text = tree->AgeHeader();
}

// Handles what changes with the level: whether there is a button, and its price. It ends in
// `OnEnergyChanged` because a new price can change whether the current energy is enough.
void TreeLifecycleDisplay::CheckEnergy() {
    TreeData* tree = level_.Tree();
    Engine::Button* button = purchaseNextLevelButton.Get();
    if (!tree || !button) return;
    const GrowOperation* next = tree->NextGrowthOp();
    button->GetSceneObject().SetActive(next != nullptr);
    if (!next) return;
    if (Engine::Text* text = nextLevelEnergyText.Get())
        text->text = Engine::Format("{0:N0}", next->energyCost).text;
    OnEnergyChanged();
}

void TreeLifecycleDisplay::OnEnergyChanged() {
    TreeData* tree = level_.Tree();
    std::optional<LevelProgress> next = tree ? LevelProgress::Of(*tree, energyScore.Get()) : std::nullopt;
    if (!next) return;
    // The button and the sparkles follow the same flag, so they agree after every update.
    if (Engine::Button* button = purchaseNextLevelButton.Get()) button->SetInteractable(next->affordable);
    if (Engine::SceneObject* sparkles = purchaseButtonSparkles.Get()) sparkles->SetActive(next->affordable);
}

void TreeLifecycleDisplay::TriggerNextLevel() {
    // Takes the plot selected at the moment of the press, not the tree held by `level_`.
    if (TreeData* tree = SelectedPlot::Tree()) tree->GrowToNextOperation();
}
