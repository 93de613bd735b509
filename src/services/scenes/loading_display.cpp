/*
 * Ties the screen's visibility to the task count of its group: each task update leads to
 * CheckTasks, which shows the screen or schedules its hiding, while OnFrame refreshes the bar and
 * text. Show and Hide only change the display's own task registrations.
 */
#include "services/scenes/loading_display.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"

namespace Ostrello {

void LoadingDisplay::Describe(Engine::TypeBuilder<LoadingDisplay>& type) {
    type.Field("key", &LoadingDisplay::key)
        .Field("hideDelay", &LoadingDisplay::hideDelay)
        .Field("displayText", &LoadingDisplay::displayText)
        .Field("displayBar", &LoadingDisplay::displayBar)
        .Method("CheckTasks", &LoadingDisplay::CheckTasks)
        .Method("DelayedHide", &LoadingDisplay::DelayedHide);
}

void LoadingDisplay::OnCreated() {
    DisplayBehaviour::OnCreated();
    TaskObserver::OnTasksUpdated().Subscribe(this, [this] { CheckTasks(); });
    CheckTasks();
}

void LoadingDisplay::CheckTasks() {
    // Drops a hide still waiting from an earlier check, so a task that starts within hideDelay
    // keeps the screen up.
    CancelInvoke("DelayedHide");
    if (TaskObserver::GetTaskCount(key) <= 0)
        Invoke("DelayedHide", hideDelay);
    else
        DisplayBehaviour::Show();
}

// The base call is qualified because this class's own Hide would withdraw a registration instead.
void LoadingDisplay::DelayedHide() { DisplayBehaviour::Hide(); }

void LoadingDisplay::Show() {
    ++registrations;
    TaskObserver::RegisterTask(*this);
}

void LoadingDisplay::Hide() {
    if (registrations == 0) return;
    --registrations;
    TaskObserver::DeregisterTask(*this);
}

void LoadingDisplay::OnFrame() {
    const bool loading = TaskObserver::GetTaskCount(key) > 0;
    if (Engine::Slider* bar = displayBar.Get()) {
        bar->SetValue(TaskObserver::GetLoadedPercent(key));
        bar->GetSceneObject().SetActive(loading);
    }
    if (Engine::Text* text = displayText.Get()) {
        text->text = TaskObserver::GetTaskMessage(key);
        text->GetSceneObject().SetActive(loading);
    }
}

void LoadingDisplay::OnDestroyed() {
    DisplayBehaviour::OnDestroyed();
    // Unsubscribed first, so the withdrawals below cannot call CheckTasks on a display being
    // destroyed.
    TaskObserver::OnTasksUpdated().Unsubscribe(this);
    for (; registrations > 0; --registrations) TaskObserver::DeregisterTask(*this);
}

}  // namespace Ostrello
