/*
 * Shows and hides the buttons of the plot menu and of the plot navigation as the selection
 * changes. Both menus subscribe to their level context when created and work out their buttons
 * anew at each change. The plot menu takes the plot from the context itself, while the navigation
 * uses the context only as a signal and asks the hub for the selected plot.
 */
#include "garden/screens/plot_menus.h"

#include "engine/scene/scene_object.h"
#include "foundation/contexts/context_manager.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"

namespace {

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void StartMenuController::Describe(Engine::TypeBuilder<StartMenuController>& type) {
    type.Field("levelContext", &StartMenuController::levelContext)
        .Field("startButton", &StartMenuController::startButton)
        .Field("plantButton", &StartMenuController::plantButton)
        .Field("recycleButton", &StartMenuController::recycleButton)
        .Method("CheckContext", &StartMenuController::CheckContext)
        .Method("ResetMenu", &StartMenuController::ResetMenu);
}

void StartMenuController::OnCreated() {
    if (Ostrello::ContextManager* context = levelContext.Get())
        context->onContextChanged().Subscribe(this, [this] { CheckContext(); });
}

// The same plot may have gained or lost its tree since the last look, so enabling checks again.
void StartMenuController::OnEnabled() { CheckContext(); }

void StartMenuController::CheckContext() {
    LevelNode* plot = levelContext ? levelContext->GetContext<LevelNode>() : nullptr;
    // Without a plot the buttons stay as they are; only `ResetMenu` sets them regardless of the
    // context.
    if (plot) Show(plot->HasTree());
}

void StartMenuController::ResetMenu() { Show(false); }

void StartMenuController::Show(bool planted) {
    SetShown(startButton.Get(), planted);
    SetShown(recycleButton.Get(), planted);
    SetShown(plantButton.Get(), !planted);
}

void NavMenuController::Describe(Engine::TypeBuilder<NavMenuController>& type) {
    type.Field("levelContext", &NavMenuController::levelContext)
        .Field("leftButton", &NavMenuController::leftButton)
        .Field("rightButton", &NavMenuController::rightButton)
        .Method("CheckLevel", &NavMenuController::CheckLevel);
}

void NavMenuController::OnCreated() {
    if (Ostrello::ContextManager* context = levelContext.Get())
        context->onContextChanged().Subscribe(this, [this] { CheckLevel(); });
}

void NavMenuController::CheckLevel() {
    HubController* hub = HubController::Existing();
    if (!hub) return;
    int i = hub->GetScrollIndex(hub->SelectedLevel());
    SetShown(leftButton.Get(), i != 0);
    // In a row of 5 plots index 0 hides the left arrow and index 4 the right one; a single plot
    // hides both. The cast keeps the sum signed, so an empty row gives -1 instead of a huge
    // number.
    SetShown(rightButton.Get(), i != static_cast<int>(hub->scrollNodes.size()) - 1);
}
