#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/object/ref.h"
#include "engine/scene/routine.h"
#include "foundation/application/callback_list.h"
#include "foundation/application/task_observer.h"

namespace Ostrello {

class SceneBuilder;

/// Scene loads for buttons and scene events. Each load waits `sceneLoadDelay` seconds of real time
/// first, counting meanwhile as one unfinished task of the "Loading" group so that the loading
/// display shows; a new request replaces a pending one. Also keeps the run's registry of the scenes
/// whose builders exist, and its notifications.
class SceneControls : public Engine::Asset, public ITask {
public:
    static void Describe(Engine::TypeBuilder<SceneControls>& type);

    std::string TaskKey() const override { return std::string(TaskObserver::LOADING_GENERIC); }
    std::string TaskMessage() const override { return {}; }
    int TotalTasks() const override { return 1; }
    int CompletedTasks() const override { return 0; }

    // Loads after the delay; the active scene is read when the load happens.
    void LoadScene(const std::string& sceneName);
    void LoadSceneAdditive(const std::string& sceneName);
    void LoadNextScene();
    void LoadNextSceneAdditive();
    void LoadPreviousScene();
    void RestartScene();
    /// Unloads the scene now, leaving the registry as it is.
    void RemoveScene(const std::string& sceneName);

    static void SceneStart();
    /// Asks for the active scene again, marked as a restart.
    static void SceneRestart();

    // The registry, in registration order.
    static std::vector<Engine::Ref<SceneBuilder>>& LoadedScenes();
    static void RegisterScene(SceneBuilder& builder);
    static void DeregisterScene(SceneBuilder& builder);
    static std::vector<std::string> LoadedSceneNames();
    static bool IsLoaded(std::string_view sceneName);
    static void LogScenes();
    /// Loads the builder's additive scenes that are not registered yet.
    static void Load(const SceneBuilder& builder);
    /// Unloads the registered scenes that are neither the builder's nor among its additive scenes.
    static void Unload(const SceneBuilder& builder);

    /// Whether the last requested load was a restart.
    static bool LastSceneRestarted();
    static CallbackList& onSceneLoad();
    static CallbackList& onSceneStart();
    static CallbackList& onSceneRestart();
    static CallbackList& onSceneRegistered();

    float sceneLoadDelay = 0.5f;  // seconds of real time

private:
    void DelayedLoad(std::function<void()> action);
    Engine::Routine LoadAfterDelay(std::function<void()> action, std::uint64_t load);
};

}  // namespace Ostrello
