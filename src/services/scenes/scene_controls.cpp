/*
 * Runs delayed scene loads and keeps the registry of scene builders. A load request passes through
 * DelayedLoad, which stops any pending routine and starts LoadAfterDelay; that registers a task,
 * raises onSceneLoad, waits, and then runs the stored action. The action asks the World for the
 * scene and raises onSceneStart or onSceneRestart. Registry holds the state shared by all
 * SceneControls assets, so a request made through one asset replaces a load pending on another.
 */
#include "services/scenes/scene_controls.h"

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "engine/scene/world.h"
#include "foundation/application/application_manager.h"
#include "services/scenes/scene_builder.h"

namespace Ostrello {
namespace {

struct Registry {
    std::vector<Engine::Ref<SceneBuilder>> loadedScenes;
    bool lastSceneRestarted = false;
    CallbackList onSceneLoad, onSceneStart, onSceneRestart, onSceneRegistered;
    // The pending load: where it runs, and its number while its routine lives (0: none).
    Engine::Ref<ApplicationManager> host;
    Engine::RoutineHandle loadRoutine;
    std::uint64_t runningLoad = 0;
    std::uint64_t loads = 0;
};

// Fetched from the World at each use instead of being kept in a global, so the state belongs to
// the current run.
Registry& State() { return Engine::World::Current().RunStatic<Registry>(); }

/// Holds a pending load's task registration for as long as its routine lives, however it ends:
/// done, replaced by a newer load, or gone with its host.
class PendingTask {
public:
    PendingTask(ITask& task, std::uint64_t load) : task_(&task), load_(load) {
        State().runningLoad = load;
        TaskObserver::RegisterTask(task);
    }
    ~PendingTask() {
        // The reference is empty if the asset has gone in the meantime, and then there is nothing
        // to deregister.
        if (ITask* task = task_.Get()) TaskObserver::DeregisterTask(*task);
        Registry& state = State();
        // Clears the number only if it is still this load's. If load 4 has already taken over, the
        // end of load 3 leaves runningLoad at 4.
        if (state.runningLoad == load_) state.runningLoad = 0;
    }
    PendingTask(const PendingTask&) = delete;
    PendingTask& operator=(const PendingTask&) = delete;

private:
    Engine::Ref<ITask> task_;
    std::uint64_t load_;
};

// Throws when there is no active scene, since the relative loads and the restart have no index to
// start from.
int ActiveBuildIndex() {
    Engine::Scene* active = Engine::World::Current().ActiveScene();
    if (!active) throw std::runtime_error("There is no active scene to load from");
    return active->BuildIndex();
}

void LoadAndStart(const std::string& sceneName, Engine::LoadSceneMode mode) {
    Engine::World::Current().LoadScene(sceneName, mode);
    SceneControls::SceneStart();
}

/// Loads the scene `offset` places after the active one in the build list.
void LoadAndStart(int offset, Engine::LoadSceneMode mode) {
    // With the active scene at build index 3, an offset of 1 asks for index 4 and -1 for index 2.
    Engine::World::Current().LoadScene(ActiveBuildIndex() + offset, mode);
    SceneControls::SceneStart();
}

}  // namespace

void SceneControls::Describe(Engine::TypeBuilder<SceneControls>& type) {
    type.Field("sceneLoadDelay", &SceneControls::sceneLoadDelay)
        .Method("LoadScene", &SceneControls::LoadScene)
        .Method("LoadSceneAdditive", &SceneControls::LoadSceneAdditive)
        .Method("LoadNextScene", &SceneControls::LoadNextScene)
        .Method("LoadNextSceneAdditive", &SceneControls::LoadNextSceneAdditive)
        .Method("LoadPreviousScene", &SceneControls::LoadPreviousScene)
        .Method("RestartScene", &SceneControls::RestartScene)
        .Method("RemoveScene", &SceneControls::RemoveScene);
}

void SceneControls::LoadScene(const std::string& sceneName) {
    // The name is captured by value because the action runs after the delay, when the caller's
    // string may no longer exist.
    DelayedLoad([sceneName] { LoadAndStart(sceneName, Engine::LoadSceneMode::Single); });
}

void SceneControls::LoadSceneAdditive(const std::string& sceneName) {
    DelayedLoad([sceneName] { LoadAndStart(sceneName, Engine::LoadSceneMode::Additive); });
}

void SceneControls::LoadNextScene() {
    DelayedLoad([] { LoadAndStart(1, Engine::LoadSceneMode::Single); });
}

void SceneControls::LoadNextSceneAdditive() {
    DelayedLoad([] { LoadAndStart(1, Engine::LoadSceneMode::Additive); });
}

void SceneControls::LoadPreviousScene() {
    DelayedLoad([] { LoadAndStart(-1, Engine::LoadSceneMode::Single); });
}

void SceneControls::RestartScene() {
    DelayedLoad([] { SceneRestart(); });
}

void SceneControls::RemoveScene(const std::string& sceneName) {
    Engine::World::Current().UnloadScene(sceneName);
}

void SceneControls::SceneStart() {
    // Cleared before the callbacks run, so a listener that asks LastSceneRestarted gets false.
    // SceneRestart likewise sets the flag before raising its own event.
    State().lastSceneRestarted = false;
    State().onSceneStart.Raise();
}

void SceneControls::SceneRestart() {
    Engine::World::Current().LoadScene(ActiveBuildIndex(), Engine::LoadSceneMode::Single);
    State().lastSceneRestarted = true;
    State().onSceneRestart.Raise();
}

void SceneControls::DelayedLoad(std::function<void()> action) {
    Registry& state = State();
    if (state.runningLoad != 0) {
        // Stopping it ends its wait and, with it, its task registration.
        if (ApplicationManager* host = state.host.Get()) host->StopRoutine(state.loadRoutine);
    }
    ApplicationManager* host = ApplicationManager::Instance();
    if (!host) return;  // the application is quitting
    // Incremented before use, so the first load is number 1 and 0 stays free to mean that none is
    // running.
    const std::uint64_t load = ++state.loads;
    Engine::RoutineHandle routine = host->StartRoutine(LoadAfterDelay(std::move(action), load));
    // Unless it already ended inside its first step.
    if (state.runningLoad == load) {
        state.host = host;
        state.loadRoutine = routine;
    }
}

Engine::Routine SceneControls::LoadAfterDelay(std::function<void()> action, std::uint64_t load) {
    // Lives in the coroutine frame, so the task stays registered through the wait and the action,
    // and is withdrawn when the frame is destroyed.
    PendingTask task(*this, load);
    State().onSceneLoad.Raise();
    co_await Engine::RealSeconds{sceneLoadDelay};
    action();
}

std::vector<Engine::Ref<SceneBuilder>>& SceneControls::LoadedScenes() { return State().loadedScenes; }

void SceneControls::RegisterScene(SceneBuilder& builder) {
    State().loadedScenes.emplace_back(&builder);
    State().onSceneRegistered.Raise();
}

void SceneControls::DeregisterScene(SceneBuilder& builder) {
    auto& scenes = State().loadedScenes;
    // Matches by address, not by scene name, so of two builders with the same name only the given
    // one is removed. The event is raised even if nothing was found.
    auto found = std::ranges::find_if(scenes, [&](const auto& each) { return each.Get() == &builder; });
    if (found != scenes.end()) scenes.erase(found);
    State().onSceneRegistered.Raise();
}

std::vector<std::string> SceneControls::LoadedSceneNames() {
    std::vector<std::string> names;
    for (const auto& builder : State().loadedScenes)
        if (builder) names.push_back(builder->sceneName);
    return names;
}

bool SceneControls::IsLoaded(std::string_view sceneName) {
    return std::ranges::any_of(State().loadedScenes, [&](const auto& builder) {
        return builder && builder->sceneName == sceneName;
    });
}

void SceneControls::LogScenes() {
    std::string text = "Loaded Scenes:\n";
    for (const std::string& sceneName : LoadedSceneNames()) text += sceneName + "\n";
    Engine::Log::Info("{}", text);
}

void SceneControls::Load(const SceneBuilder& builder) {
    // With additive scenes A and B and only A registered, just B is requested. The check looks at
    // registered builders, so a scene without a builder counts as not loaded.
    for (const SceneField& scene : builder.AdditiveScenes())
        if (!IsLoaded(scene.sceneName))
            Engine::World::Current().LoadScene(scene.sceneName, Engine::LoadSceneMode::Additive);
}

void SceneControls::Unload(const SceneBuilder& builder) {
    auto belongs = [&](const std::string& sceneName) {
        return std::ranges::any_of(builder.AdditiveScenes(),
                                   [&](const SceneField& scene) { return scene.sceneName == sceneName; });
    };
    auto& scenes = State().loadedScenes;
    // The index moves on only past kept entries, because erasing slides the next one into place.
    // With this builder first, then X, then an additive scene B, X is removed at index 1 and B is
    // examined there next. Entries whose builder has gone are erased without an unload.
    for (std::size_t i = 0; i < scenes.size();) {
        SceneBuilder* other = scenes[i].Get();
        if (other == &builder || (other && belongs(other->sceneName))) {
            ++i;
            continue;
        }
        if (other) Engine::World::Current().UnloadScene(other->sceneName);
        scenes.erase(scenes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool SceneControls::LastSceneRestarted() { return State().lastSceneRestarted; }
CallbackList& SceneControls::onSceneLoad() { return State().onSceneLoad; }
CallbackList& SceneControls::onSceneStart() { return State().onSceneStart; }
CallbackList& SceneControls::onSceneRestart() { return State().onSceneRestart; }
CallbackList& SceneControls::onSceneRegistered() { return State().onSceneRegistered; }

}  // namespace Ostrello
