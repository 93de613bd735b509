#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"
#include "engine/scene/time.h"

namespace Engine {

class Clock;
class GuideDrawer;
struct MethodInfo;

/// A part of the engine that has work in fixed places of the frame (input, physics, animation,
/// drawing). The world calls the systems in the order they were added; one added during a frame's
/// phase takes part from that phase on.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    /// Before anything else in the frame: input and interface events.
    virtual void OnInput() {}
    /// One physics step of `seconds`, before the components' physics-step hooks.
    virtual void OnPhysicsStep(float /*seconds*/) {}
    /// After routines and delayed calls, before the late-frame hooks.
    virtual void OnAnimate() {}
    /// After the late-frame hooks.
    virtual void OnDraw() {}
};

/// Where scenes come from: the content library knows the build list and makes scene contents.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual int BuildIndexOf(std::string_view sceneName) const = 0;
    virtual std::string NameAt(int buildIndex) const = 0;
    /// Fills `scene` with the scene's root objects (not yet live); false when it cannot.
    virtual bool Populate(std::string_view sceneName, Scene& scene) = 0;
};

enum class LoadSceneMode : std::uint8_t { Single, Additive };

/// The running world: the loaded scenes, the frame loop and everything hooks and routines need.
/// One world is current at a time; static state of classes lives in it through `RunStatic`, so a
/// new world starts with none.
class World {
public:
    explicit World(const Clock& clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull() { return current_; }

    // Scenes
    Scene& CreateScene(std::string name, int buildIndex = -1);
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    std::span<const std::unique_ptr<Scene>> Scenes() const { return scenes_; }
    Scene* FindScene(std::string_view name) const;
    /// Where objects kept across single loads live.
    Scene& KeptScene() const { return *keptScene_; }
    void KeepAcrossLoads(SceneObject& object);
    void SetSceneSource(SceneSource* source) { sceneSource_ = source; }
    SceneSource* GetSceneSource() const { return sceneSource_; }
    /// Loads after the current frame; false (with an error) for a scene that is not in the build list.
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads after the current frame; `done` runs once it has.
    bool UnloadScene(std::string_view name, std::function<void()> done = {});
    /// Carries out queued loads now, as the end of a frame does (for start-up and tests).
    void ProcessSceneRequests();

    /// Makes `object`, built dormant (see `Cloner`), part of `parent` or of `scene`'s roots, and runs
    /// its hooks when it is active.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, Scene& scene, SceneObject* parent);
    /// Puts a dormant object among `scene`'s roots without making it live (scene building).
    void PlaceDormant(std::unique_ptr<SceneObject> object, Scene& scene);

    // Destruction
    void Destroy(SceneObject& object, float delay = 0);
    void Destroy(Component& component, float delay = 0);
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    // Searches over active objects of the loaded scenes, scene by scene, depth first.
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachActiveObject([&](SceneObject& object) {
            if (!found) found = object.GetComponent<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> result;
        ForEachActiveObject([&](SceneObject& object) {
            object.GetComponents(result);
            return true;
        });
        return result;
    }
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    SceneObject* FindObject(std::string_view path) const;
    /// Visits active objects until `visit` returns false.
    void ForEachActiveObject(const std::function<bool(SceneObject&)>& visit) const;

    // The frame
    void AddSystem(FrameSystem& system) { systems_.push_back(&system); }
    void RemoveSystem(FrameSystem& system);
    /// Runs one frame that lasted `realSeconds`.
    void Step(double realSeconds);
    TimeState& GetTime() { return time_; }
    const Clock& GetClock() const { return clock_; }
    double RealtimeSinceStartup() const;

    // Application moments, delivered to every live component
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    void Quit();
    bool HasFocus() const { return focused_; }
    bool IsPaused() const { return paused_; }
    bool IsQuitting() const { return quitting_; }

    /// Asks every live component to draw its guides into `guides`.
    void DrawGuides(GuideDrawer& guides);

    /// Whether the game is running, as opposed to content being edited or prepared.
    bool IsPlaying() const { return playing_; }
    void SetPlaying(bool playing) { playing_ = playing; }

    /// Per-run state of a class that would otherwise be static; made on first use.
    template <class T>
    T& RunStatic() {
        // Most calls ask the same world as the last one on their thread: its answer is kept, and
        // holds for the world's life, since its states are only ever added.
        thread_local std::uint64_t askedWorld = 0;
        thread_local T* answer = nullptr;
        if (askedWorld == serial_) return *answer;
        auto& slot = statics_[typeid(T)];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        answer = static_cast<T*>(slot.get());
        askedWorld = serial_;
        return *answer;
    }

    // Used by components and routines.
    RoutineHandle StartRoutine(Component& host, Routine routine);
    void StopRoutine(Component& host, RoutineHandle routine);
    void StopAllRoutines(const Component& host);
    std::size_t RoutineCount(const Component& host) const;
    bool IsRoutineRunning(const Component& host, RoutineHandle routine) const;
    void ScheduleInvoke(Component& host, const MethodInfo& method, float delay, float repeatRate);
    void CancelInvoke(const Component& host, std::string_view method);
    bool IsInvoking(const Component& host, std::string_view method) const;
    void BeginWait(RoutineRecord& record, std::coroutine_handle<> handle, RoutineWait wait, double seconds,
                   std::function<bool()> condition);

    void QueueTaskWait(std::coroutine_handle<> handle, double realSeconds, bool nextFrame,
                       CancellationToken token, bool* elapsed);

    /// Logs a failure of one hook or call with the object's path, once while it repeats.
    void ReportFailure(const Object* object, std::string_view what);
    /// Runs `call`, a hook of `component`, so that a failure is reported and ends only that call.
    template <class F>
    void CallGuarded(Component& component, const char* hook, F&& call);

    std::size_t LiveComponentCount() const;

private:
    friend class SceneObject;
    friend class Component;

    struct HookList {
        std::vector<Component*> items;
        bool dirty = false;
    };
    struct DelayedCall {
        Ref<Component> host;
        const MethodInfo* method;
        double due;
        float repeatRate;
        bool cancelled = false;
    };
    struct TaskWait {
        std::coroutine_handle<> handle;
        double due;  // unscaled seconds
        std::uint64_t frame;
        bool nextFrame;
        CancellationToken token;
        bool* elapsed;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    struct SceneRequest {
        enum class Kind : std::uint8_t { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
        std::function<void()> done;
    };

    // Lifecycle
    void Activate(SceneObject& object);  // hooks for an object that has become active in hierarchy
    void Deactivate(SceneObject& object);
    void ComponentBecameLive(Component& component);
    void ComponentLeftLive(Component& component);
    void CallCreated(Component& component);
    void AddToHooks(Component& component);
    void RemoveFromHooks(Component& component);
    void RunHookList(int list);
    void RunStarts();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void ReleaseComponent(Component& component);
    void ProcessDestroyQueue();
    void RunRoutines(RoutineWait kind);
    void Resume(RoutineRecord& record);
    void RunDelayedCalls();
    void RunTasks();
    void RunPhysics();
    void RunEndOfFrame();
    void UnloadNow(Scene& scene);
    void LoadNow(const std::string& name, LoadSceneMode mode);
    template <class F>
    void CallHook(Component& component, const char* hook, F&& call) {
        CallGuarded(component, hook, std::forward<F>(call));
    }

    static inline World* current_ = nullptr;
    World* previous_ = nullptr;

    const Clock& clock_;
    double startRealSeconds_;
    TimeState time_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* keptScene_ = nullptr;
    SceneSource* sceneSource_ = nullptr;
    std::vector<SceneRequest> sceneRequests_;

    HookList hooks_[3];
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::uint64_t pass_ = 0;  // counts the passes over waiting routines
    std::vector<DelayedCall> delayedCalls_;
    std::vector<TaskWait> taskWaits_;
    std::vector<FrameSystem*> systems_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> statics_;
    const std::uint64_t serial_;  // unique to this world in the process, from 1
    std::unordered_set<std::uint64_t> reportedFailures_;

    bool focused_ = true;
    bool paused_ = false;
    bool quitting_ = false;
    bool playing_ = true;
    bool inFrame_ = false;
};

template <class F>
void World::CallGuarded(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportFailure(&component, std::string(hook) + ": " + error.what());
    } catch (...) {
        ReportFailure(&component, std::string(hook) + " failed");
    }
}

}  // namespace Engine
