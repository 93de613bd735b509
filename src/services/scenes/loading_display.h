#pragma once

#include <string>

#include "engine/object/ref.h"
#include "foundation/application/task_observer.h"
#include "foundation/display/display_behaviour.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Ostrello {

/// The loading screen: shown while its task group has tasks, hidden `hideDelay` seconds of game
/// time after the last one ends, with the group's progress on a bar and its message as text. A
/// show or hide asked for by content registers or withdraws the display itself as a loading task,
/// so the screen stays up from a `Show` until the matching `Hide`.
class LoadingDisplay : public DisplayBehaviour, public ITask {
public:
    static void Describe(Engine::TypeBuilder<LoadingDisplay>& type);

    std::string TaskKey() const override { return std::string(TaskObserver::LOADING_GENERIC); }
    std::string TaskMessage() const override { return {}; }
    int TotalTasks() const override { return 0; }
    int CompletedTasks() const override { return 0; }

    void Show() override;
    void Hide() override;
    void CheckTasks();
    void DelayedHide();

    std::string key{TaskObserver::LOADING_GENERIC};
    float hideDelay = 0.5f;  // seconds of game time
    Engine::Ref<Engine::Text> displayText;
    Engine::Ref<Engine::Slider> displayBar;

protected:
    void OnCreated() override;
    void OnFrame() override;
    /// Also withdraws the display's own task registrations, which would hold the group up for good.
    void OnDestroyed() override;

private:
    int registrations = 0;
};

}  // namespace Ostrello
