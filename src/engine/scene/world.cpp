/*
 * Runs the simulation: scenes that own trees of objects, the hooks their components receive, and
 * the routines, tasks and delayed calls that resume between those hooks. Step drives one frame in
 * a fixed order, and destruction and scene changes asked for during play are queued until its end.
 * Activate and Deactivate switch trees on and off and keep the hook lists in line with each
 * component's live flag. Hooks may call back into the world, so many loops here go by index, take
 * a queue out before running it and test flags again after a hook.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>

#include "base/log.h"
#include "engine/object/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/guide_drawer.h"
#include "engine/scene/transform.h"
#include "platform/clock.h"

namespace Engine {
namespace {

// Atomic, so worlds created on several threads at once still get distinct serials; the first gets
// 1.
std::atomic<std::uint64_t> lastWorldSerial{0};

// More steps than this in one frame would only make a slow frame slower.
constexpr int MaxPhysicsStepsPerFrame = 8;
// Bounds reportedFailures_: once the set outgrows this it is emptied, and a failure seen before
// may be logged again.
constexpr std::size_t MaxRememberedFailures = 4096;

enum HookListIndex { FrameList = 0, LateFrameList = 1, PhysicsList = 2 };
// Indexed by HookListIndex: entry i is the bit in a type's hook mask that puts its components on
// hooks_[i], so the two must keep the same order.
constexpr std::uint8_t ListMask[3] = {HookFrame, HookLateFrame, HookPhysicsStep};

// Visits a parent before its children. The child count is read afresh on each round, so a child
// appended during the walk is visited too.
template <class F>
void ForEachInTree(SceneObject& object, F&& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachInTree(object.Child(i), visit);
}

// Names an object for the log: a component by its object's path and its own type, as in
// "/Garden/Tree (Mover)", a scene object by its path, and anything else by its name.
std::string Describe(const Object* object) {
    if (!object) return "(destroyed)";
    if (auto* component = dynamic_cast<const Component*>(object))
        return component->GetSceneObject().Path() + " (" + object->GetType().name + ")";
    if (auto* sceneObject = dynamic_cast<const SceneObject*>(object)) return sceneObject->Path();
    return object->name;
}

}  // namespace

namespace Detail {
void BeginWait(RoutineRecord* record, std::coroutine_handle<> handle, RoutineWait wait, double seconds,
               std::function<bool()> condition) {
    // StartRoutine puts the record on the root's promise, so a wait without one belongs to no
    // component and nothing could resume it.
    if (!record) throw std::logic_error("a routine waited without being started by a component");
    World::Current().BeginWait(*record, handle, wait, seconds, std::move(condition));
}
}  // namespace Detail

// Becomes the current world before it creates the kept scene, and remembers the one it displaced
// so that the destructor can put it back. The kept scene has build index -1 and survives single
// loads.
World::World(const Clock& clock)
    : clock_(clock), startRealSeconds_(clock.RealSeconds()), serial_(++lastWorldSerial) {
    previous_ = current_;
    current_ = this;
    scenes_.push_back(std::make_unique<Scene>(*this, "Kept", -1));
    keptScene_ = scenes_.back().get();
}

World::~World() {
    quitting_ = true;
    // Scenes go in reverse order of loading, the kept objects last.
    while (!scenes_.empty()) {
        UnloadNow(*scenes_.back());
        scenes_.pop_back();
    }
    // Unloading stopped the routines of the destroyed components and left records with an empty
    // root, hence the test. A frame still suspended is destroyed here, since nothing would resume
    // it.
    for (auto& record : routines_)
        if (record->root) record->root.destroy();
    routines_.clear();
    // A Task holds no handle to its own frame, so a waiting frame has to be freed from this queue.
    for (TaskWait& wait : taskWaits_) wait.handle.destroy();
    taskWaits_.clear();
    // Comes last, because the hooks that unloading runs may reach this world through Current().
    current_ = previous_;
}

World& World::Current() {
    if (!current_) throw std::logic_error("no world is running");
    return *current_;
}

// ---- Scenes

Scene& World::CreateScene(std::string name, int buildIndex) {
    // Scenes are held by pointer, so the returned reference stays valid when scenes_ grows. The
    // first scene created becomes the active one.
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
    if (!activeScene_) activeScene_ = scenes_.back().get();
    return *scenes_.back();
}

// Passes over the kept scene, so a request by name cannot unload it.
Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_)
        if (scene.get() != keptScene_ && scene->Name() == name) return scene.get();
    return nullptr;
}

// Moves a root from its scene's list to the kept scene's without running hooks or changing its
// activity. The object keeps its address, so pointers to it stay valid. An object without a scene,
// or one already kept, is left as it is.
void World::KeepAcrossLoads(SceneObject& object) {
    if (object.Parent()) {
        Log::Warning("{} is kept across loads only as a root object", object.Path());
        return;
    }
    Scene* from = object.GetScene();
    if (!from || from == keptScene_) return;
    auto& roots = from->roots_;
    auto found =
        std::find_if(roots.begin(), roots.end(), [&](const auto& root) { return root.get() == &object; });
    if (found == roots.end()) return;
    std::unique_ptr<SceneObject> owned = std::move(*found);
    roots.erase(found);
    // The whole tree changes scene, or descendants would still point at one that a later load
    // erases.
    ForEachInTree(object, [&](SceneObject& each) { each.scene_ = keptScene_; });
    keptScene_->roots_.push_back(std::move(owned));
}

// True means the request was queued, not that the scene is loaded: ProcessSceneRequests does the
// work at the end of the frame. A name without a build index fails here at once.
bool World::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!sceneSource_ || sceneSource_->BuildIndexOf(name) < 0) {
        Log::Error("Scene '{}' cannot be loaded: it is not in the build list", name);
        return false;
    }
    sceneRequests_.push_back({SceneRequest::Kind::Load, std::string(name), mode, {}});
    return true;
}

bool World::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string name = sceneSource_ ? sceneSource_->NameAt(buildIndex) : std::string();
    // An empty name is how the source reports an index outside the build list; having no source at
    // all ends here too.
    if (name.empty()) {
        Log::Error("Scene {} cannot be loaded: the build list has no such index", buildIndex);
        return false;
    }
    return LoadScene(name, mode);
}

bool World::UnloadScene(std::string_view name, std::function<void()> done) {
    if (!FindScene(name)) {
        Log::Error("Scene '{}' cannot be unloaded: it is not loaded", name);
        return false;
    }
    sceneRequests_.push_back(
        {SceneRequest::Kind::Unload, std::string(name), LoadSceneMode::Additive, std::move(done)});
    return true;
}

// Takes the queue out before working through it, because hooks run by a load or unload may queue
// more. The outer loop handles those in the same call.
void World::ProcessSceneRequests() {
    while (!sceneRequests_.empty()) {
        std::vector<SceneRequest> requests = std::move(sceneRequests_);
        sceneRequests_.clear();
        for (SceneRequest& request : requests) {
            if (request.kind == SceneRequest::Kind::Load) {
                // Requests run in the order they were made, and an unload looks its scene up again
                // here. If an earlier request has already removed that scene, the unload is
                // dropped and its callback is not called.
                LoadNow(request.name, request.mode);
            } else if (Scene* scene = FindScene(request.name)) {
                UnloadNow(*scene);
                std::erase_if(scenes_, [&](const auto& each) { return each.get() == scene; });
                if (activeScene_ == scene) activeScene_ = scenes_.size() > 1 ? scenes_.back().get() : nullptr;
                if (request.done) request.done();
            }
        }
    }
}

// Builds a scene and then wakes it: the roots are populated while dormant, the scene becomes
// active if it should, and only then do creation hooks run. A hook can therefore find any object
// of the new scene. A single load first destroys everything outside the kept scene.
void World::LoadNow(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        for (auto it = scenes_.end(); it != scenes_.begin();) {
            --it;
            if (it->get() == keptScene_) continue;
            UnloadNow(**it);
        }
        std::erase_if(scenes_, [&](const auto& scene) { return scene.get() != keptScene_; });
        activeScene_ = nullptr;
    }
    auto scene = std::make_unique<Scene>(*this, name, sceneSource_->BuildIndexOf(name));
    Scene& loaded = *scene;
    // Before the kept scene, so that searches find the loaded scenes first.
    scenes_.insert(scenes_.end() - 1, std::move(scene));
    // A failed build is logged, but the scene stays loaded with whatever roots were placed.
    if (!sceneSource_->Populate(name, loaded)) Log::Error("Scene '{}' could not be built", name);
    if (mode == LoadSceneMode::Single || !activeScene_) activeScene_ = &loaded;
    // Set before the creation hooks, which therefore read 0 seconds since the load.
    if (mode == LoadSceneMode::Single) time_.sceneLoadTime = time_.time;
    // Every creation hook of the scene runs here; first-frame hooks wait for the next frame.
    for (const auto& root : loaded.roots_)
        ForEachInTree(*root, [](SceneObject& each) { each.dormant_ = false; });
    // A creation hook may move roots away (to the kept scene): the roots as placed are activated.
    std::vector<Ref<SceneObject>> placed;
    // Held as references that turn null on destruction, since one root's hook may destroy another.
    // The test below also skips a root that was given a parent, marked, switched off or already
    // activated meanwhile.
    placed.reserve(loaded.roots_.size());
    for (const auto& root : loaded.roots_) placed.emplace_back(root.get());
    for (const Ref<SceneObject>& each : placed) {
        SceneObject* root = each.Get();
        if (root && !root->parent_ && !root->marked_ && root->activeSelf_ && !root->activeInHierarchy_)
            Activate(*root);
    }
}

// Relies on DestroyNow taking each root out of roots_, which ends the loop. A root that a hook
// adds meanwhile is destroyed as well.
void World::UnloadNow(Scene& scene) {
    while (!scene.roots_.empty()) DestroyNow(*scene.roots_.back());
}

// Puts a finished tree into play: it is attached first and woken second, so creation hooks already
// see its parent and scene. A tree that is inactive itself, or goes under an inactive parent, is
// placed without hooks until something activates it.
SceneObject& World::Adopt(std::unique_ptr<SceneObject> object, Scene& scene, SceneObject* parent) {
    SceneObject& adopted = *object;
    if (parent) {
        parent->AttachChild(std::move(object), parent->ChildCount());
    } else {
        ForEachInTree(adopted, [&](SceneObject& each) { each.scene_ = &scene; });
        scene.roots_.push_back(std::move(object));
    }
    ForEachInTree(adopted, [](SceneObject& each) { each.dormant_ = false; });
    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    if (adopted.activeSelf_ && parentActive) Activate(adopted);
    return adopted;
}

// Does what Adopt does for a root, but leaves the dormant flag alone and activates nothing, so no
// hook runs. A root placed while LoadNow populates its scene is woken by LoadNow afterwards.
void World::PlaceDormant(std::unique_ptr<SceneObject> object, Scene& scene) {
    ForEachInTree(*object, [&](SceneObject& each) { each.scene_ = &scene; });
    scene.roots_.push_back(std::move(object));
}

// ---- Lifecycle

void World::ReportFailure(const Object* object, std::string_view what) {
    // The key joins the message with the object's slot and generation, so the same message from
    // two objects is logged for each. Without an object, the message alone decides.
    std::uint64_t key = std::hash<std::string_view>{}(what);
    if (object) key ^= (std::uint64_t{object->Slot()} << 32 | object->Generation()) * 0x9E3779B97F4A7C15ull;
    if (reportedFailures_.size() > MaxRememberedFailures) reportedFailures_.clear();
    if (!reportedFailures_.insert(key).second) return;  // the same failure again, as every frame
    Log::Error("{}: {}", Describe(object), what);
}

void World::CallCreated(Component& component) {
    // Set before the hook, so an activation from inside OnCreated does not call it a second time.
    // DestroyNow calls OnDestroyed only where this flag is set.
    component.created_ = true;
    CallHook(component, "OnCreated", [&] { component.OnCreated(); });
}

// Switches a tree on from the top down: for each component OnCreated if it has not run, then
// OnEnabled if it is enabled, and after them the children. A hook may add components or deactivate
// the object, so sizes and flags are read again on each round.
void World::Activate(SceneObject& object) {
    object.activeInHierarchy_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.activeInHierarchy_) return;  // a hook deactivated it again
        Component& component = *object.components_[i];
        if (component.marked_) continue;
        if (!component.created_) CallCreated(component);
        if (component.enabled_ && !component.live_ && object.activeInHierarchy_)
            ComponentBecameLive(component);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        if (!object.activeInHierarchy_) return;
        SceneObject& child = *object.children_[i];
        // A hook may have activated this child already, and a second pass over it would be wasted.
        if (child.activeSelf_ && !child.activeInHierarchy_ && !child.marked_) Activate(child);
    }
}

// Switches a tree off from the top down. The flag falls first, so hooks see the object as inactive
// and StartRoutine refuses it. created_ and started_ stay set, so a later Activate repeats neither
// OnCreated nor OnStarted.
void World::Deactivate(SceneObject& object) {
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.live_) ComponentLeftLive(component);
        StopAllRoutines(component);  // routines end with their object's activity
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        SceneObject& child = *object.children_[i];
        if (child.activeInHierarchy_) Deactivate(child);
    }
}

void World::ComponentBecameLive(Component& component) {
    component.live_ = true;
    CallHook(component, "OnEnabled", [&] { component.OnEnabled(); });
    // OnEnabled may have switched the component off again; it must then join neither the hook
    // lists nor the start queue.
    if (!component.live_) return;
    if (component.started_) {
        AddToHooks(component);
    } else if (!component.startQueued_) {
        // Keeps one entry per component: enabled, disabled and enabled again before the next
        // RunStarts, it is still queued once.
        component.startQueued_ = true;
        startQueue_.emplace_back(&component);
    }
}

void World::ComponentLeftLive(Component& component) {
    component.live_ = false;
    RemoveFromHooks(component);
    CallHook(component, "OnDisabled", [&] { component.OnDisabled(); });
}

// Appends the component to the lists its type has hooks for and stores its position in each, so
// that removal needs no search. A position of 0 or more means it is already listed.
void World::AddToHooks(Component& component) {
    std::uint8_t mask = component.GetType().hooks;
    for (int list = 0; list < 3; ++list) {
        if (!(mask & ListMask[list]) || component.hookIndex_[list] >= 0) continue;
        component.hookIndex_[list] = static_cast<std::int32_t>(hooks_[list].items.size());
        hooks_[list].items.push_back(&component);
    }
}

void World::RemoveFromHooks(Component& component) {
    for (int list = 0; list < 3; ++list) {
        std::int32_t index = component.hookIndex_[list];
        if (index < 0) continue;
        // Emptied rather than erased, because RunHookList may be walking this list, and erasing
        // would shift the entries it has yet to reach.
        hooks_[list].items[static_cast<std::size_t>(index)] = nullptr;
        hooks_[list].dirty = true;
        component.hookIndex_[list] = -1;
    }
}

// Runs one hook on the components that were listed when the pass began. A std::exception from one
// is reported and the pass goes on; the component stays listed and is called again next time.
void World::RunHookList(int list) {
    HookList& hooks = hooks_[list];
    const std::size_t count = hooks.items.size();  // those added meanwhile start next frame
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = hooks.items[i];
        if (!component) continue;
        try {
            switch (list) {
                case FrameList:
                    component->OnFrame();
                    break;
                case LateFrameList:
                    component->OnLateFrame();
                    break;
                default:
                    component->OnPhysicsStep();
                    break;
            }
        } catch (const std::exception& error) {
            static constexpr const char* names[] = {"OnFrame", "OnLateFrame", "OnPhysicsStep"};
            ReportFailure(component, std::string(names[list]) + ": " + error.what());
        }
    }
    // Closes the gaps once the walk is over and corrects the stored positions: [A, empty, C]
    // becomes [A, C], and C's index goes from 2 to 1.
    if (!hooks.dirty) return;
    std::size_t kept = 0;
    for (Component* component : hooks.items) {
        if (!component) continue;
        component->hookIndex_[list] = static_cast<std::int32_t>(kept);
        hooks.items[kept++] = component;
    }
    hooks.items.resize(kept);
    hooks.dirty = false;
}

// Gives waiting components their OnStarted and then lists them for frame hooks, which is why
// OnStarted comes before the first OnFrame. Components that become live during a batch are started
// in the same call.
void World::RunStarts() {
    while (!startQueue_.empty()) {
        std::vector<Ref<Component>> batch = std::move(startQueue_);
        startQueue_.clear();
        for (const Ref<Component>& queued : batch) {
            Component* component = queued.Get();
            if (!component) continue;
            // Cleared before the live test, so a component that is off at this moment can be
            // queued again when it comes back.
            component->startQueued_ = false;
            if (!component->live_ || component->started_) continue;
            component->started_ = true;
            CallHook(*component, "OnStarted", [&] { component->OnStarted(); });
            if (component->live_) AddToHooks(*component);
        }
    }
}

// ---- Destruction

void World::Destroy(SceneObject& object, float delay) {
    if (!playing_) {
        DestroyImmediate(object);
        return;
    }
    if (delay > 0) {
        // Nothing is marked until the delay is over: RunDelayedCalls then calls Destroy again
        // without one. The due time is in game seconds, so a time scale of 0 holds it back.
        delayedDestroys_.push_back({Ref<Object>(&object), time_.time + delay});
        return;
    }
    if (object.marked_) return;
    // The tree is marked at once, so Activate passes it over, yet its hooks go on until
    // ProcessDestroyQueue at the end of the frame. Queuing the root is enough, as DestroyNow takes
    // everything below it.
    ForEachInTree(object, [](SceneObject& each) {
        each.marked_ = true;
        for (auto& component : each.components_) component->marked_ = true;
    });
    destroyQueue_.emplace_back(&object);
}

void World::Destroy(Component& component, float delay) {
    if (!playing_) {
        DestroyImmediate(component);
        return;
    }
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<Object>(&component), time_.time + delay});
        return;
    }
    if (component.marked_) return;
    component.marked_ = true;
    destroyQueue_.emplace_back(&component);
}

void World::DestroyImmediate(SceneObject& object) { DestroyNow(object); }

void World::DestroyImmediate(Component& component) { DestroyNow(component); }

// Removes what the world holds by the component's address or reference: routines, delayed calls
// and hook entries. This has to happen before its memory goes, because the hook lists keep raw
// pointers.
void World::ReleaseComponent(Component& component) {
    StopAllRoutines(component);
    std::erase_if(delayedCalls_, [&](const DelayedCall& call) { return call.host.Get() == &component; });
    RemoveFromHooks(component);
}

// Destroys a tree in stages: it is deactivated, OnDestroyed runs for each created component while
// the whole tree still exists, the world lets go of the components, and the memory is freed last.
// The reference passed in is dead on return.
void World::DestroyNow(SceneObject& object) {
    if (object.activeInHierarchy_) Deactivate(object);
    ForEachInTree(object, [&](SceneObject& each) {
        each.marked_ = true;
        for (std::size_t i = 0; i < each.components_.size(); ++i) {
            Component& component = *each.components_[i];
            component.marked_ = true;
            if (component.created_) {
                component.created_ = false;
                CallHook(component, "OnDestroyed", [&] { component.OnDestroyed(); });
            }
        }
    });
    // A second walk, after every OnDestroyed, so that a delayed call scheduled by one of those
    // hooks is removed too.
    ForEachInTree(object, [&](SceneObject& each) {
        for (auto& component : each.components_) ReleaseComponent(*component);
    });
    std::unique_ptr<SceneObject> owned = object.DetachFromParent();
    owned.reset();
}

void World::DestroyNow(Component& component) {
    SceneObject& owner = component.GetSceneObject();
    // GetTransform returns a reference without a test, so an object must keep its transform for as
    // long as it lives.
    if (&component == static_cast<Component*>(&owner.GetTransform())) {
        Log::Error("{}: a transform cannot be destroyed on its own", owner.Path());
        return;
    }
    // Marked before the hooks run, so StartRoutine refuses new routines on this host.
    component.marked_ = true;
    if (component.live_) ComponentLeftLive(component);
    if (component.created_) {
        component.created_ = false;
        CallHook(component, "OnDestroyed", [&] { component.OnDestroyed(); });
    }
    ReleaseComponent(component);
    std::erase_if(owner.components_, [&](const auto& each) { return each.get() == &component; });
}

void World::ProcessDestroyQueue() {
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Ref<Object>& target : batch) {
            Object* object = target.Get();
            // An object queued in its own right may already have gone with its parent or through
            // an immediate destroy.
            if (!object) continue;
            if (auto* sceneObject = dynamic_cast<SceneObject*>(object))
                DestroyNow(*sceneObject);
            else if (auto* component = dynamic_cast<Component*>(object))
                DestroyNow(*component);
        }
    }
}

// ---- Routines

RoutineHandle World::StartRoutine(Component& host, Routine routine) {
    // An empty routine gives an empty handle, which IsRoutineRunning answers with false.
    if (!routine) return {};
    if (!host.GetSceneObject().ActiveInHierarchy() || host.marked_) {
        Log::Warning("{}: a routine cannot start while its object is inactive", Describe(&host));
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    record->id = nextRoutineId_++;
    record->host = &host;
    record->root = routine.Release();
    record->root.promise().record = record.get();
    RoutineRecord& started = *record;
    // Stored before the first step, since that step may stop this routine or start others. Records
    // are held by pointer, so the reference below survives growth of the list.
    routines_.push_back(std::move(record));
    RoutineHandle handle{started.id};
    Resume(started);  // the first step runs inside the start call
    return handle;
}

// Continues a routine at its innermost waiting coroutine, or at the root on the first step. The
// old wait is cleared beforehand because the resumed code records its next one through BeginWait.
void World::Resume(RoutineRecord& record) {
    std::coroutine_handle<> next = record.leaf ? record.leaf : std::coroutine_handle<>(record.root);
    record.wait = RoutineWait::None;
    record.leaf = {};
    record.condition = nullptr;
    // While this is set, StopRoutine and StopAllRoutines merely mark the record, because
    // destroying a coroutine that is executing is undefined. The frame is then destroyed at the
    // end of this method.
    record.running = true;
    next.resume();
    record.running = false;
    if (record.root.done()) {
        // The failure was kept in the promise; it is rethrown here to get at its message.
        if (auto failure = record.root.promise().failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                ReportFailure(record.host, std::string("routine: ") + error.what());
            } catch (...) {
                ReportFailure(record.host, "routine failed");
            }
        }
        record.stopped = true;
    }
    if (record.stopped && record.root) {
        record.root.destroy();
        record.root = {};
    }
}

void World::BeginWait(RoutineRecord& record, std::coroutine_handle<> handle, RoutineWait wait, double seconds,
                      std::function<bool()> condition) {
    record.leaf = handle;
    record.wait = wait;
    // Together with the test in RunRoutines, this makes frame and time waits last until a later
    // frame, even a wait of 0 seconds.
    record.waitFrame = time_.frameCount;
    record.condition = std::move(condition);
    // At game time 10 a wait of 0.5 is due at 10.5. The real-time variant counts from
    // unscaledTime, so the time scale does not affect it.
    if (wait == RoutineWait::GameTime) record.resumeAt = time_.time + seconds;
    if (wait == RoutineWait::RealTime) record.resumeAt = time_.unscaledTime + seconds;
    record.waitPass = pass_;  // a wait begun during a pass is looked at in a later one
}

void World::StopRoutine(Component& host, RoutineHandle routine) {
    for (auto& record : routines_) {
        if (record->id != routine.id || record->host != &host || record->stopped) continue;
        record->stopped = true;
        if (!record->running && record->root) {
            record->root.destroy();
            record->root = {};
        }
    }
}

// Frees each suspended frame at once but leaves its record, because this may be called while
// RunRoutines is walking the list. That method erases the empty records when it finishes.
void World::StopAllRoutines(const Component& host) {
    for (auto& record : routines_) {
        if (record->host != &host || record->stopped) continue;
        record->stopped = true;
        if (!record->running && record->root) {
            record->root.destroy();
            record->root = {};
        }
    }
}

std::size_t World::RoutineCount(const Component& host) const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(),
                      [&](const auto& record) { return record->host == &host && !record->stopped; }));
}

bool World::IsRoutineRunning(const Component& host, RoutineHandle routine) const {
    return routine && std::any_of(routines_.begin(), routines_.end(), [&](const auto& record) {
               return record->id == routine.id && record->host == &host && !record->stopped;
           });
}

// Resumes the routines whose wait has ended. A pass for PhysicsStep or EndOfFrame looks at that
// kind of wait alone; the NextFrame pass also covers time and condition waits. Routines started
// during the pass lie beyond the count taken here.
void World::RunRoutines(RoutineWait kind) {
    const std::size_t count = routines_.size();
    const std::uint64_t frame = time_.frameCount;
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *routines_[i];
        if (record.stopped || record.running) continue;
        bool ready = false;
        if (kind == RoutineWait::EndOfFrame || kind == RoutineWait::PhysicsStep) {
            // Step raises pass_ before each pass: an EndOfFrame wait begun in pass 7 of a frame is
            // ready in pass 8, the end of that same frame, but one begun in pass 8 is not.
            ready = record.wait == kind && record.waitPass < pass_;
        } else if (record.waitFrame < frame) {
            switch (record.wait) {
                case RoutineWait::NextFrame:
                    ready = true;
                    break;
                case RoutineWait::GameTime:
                    ready = time_.time >= record.resumeAt;
                    break;
                case RoutineWait::RealTime:
                    ready = time_.unscaledTime >= record.resumeAt;
                    break;
                case RoutineWait::Until: {
                    bool met = false;
                    try {
                        // A missing condition counts as met. One that throws ends its routine, as
                        // it would otherwise be asked again in each frame.
                        met = !record.condition || record.condition();
                    } catch (const std::exception& error) {
                        ReportFailure(record.host, std::string("routine condition: ") + error.what());
                        record.stopped = true;
                        if (record.root) record.root.destroy();
                        record.root = {};
                    }
                    // The condition may itself have stopped the routine, whose frame is then gone
                    // and must not be resumed.
                    ready = met && !record.stopped;
                    break;
                }
                default:
                    break;
            }
        }
        if (ready) Resume(record);
    }
    std::erase_if(routines_, [](const auto& record) { return record->stopped && !record->root; });
}

void World::ScheduleInvoke(Component& host, const MethodInfo& method, float delay, float repeatRate) {
    // The method is kept by address, so its description has to outlive the call. The due time is
    // in game seconds.
    delayedCalls_.push_back({Ref<Component>(&host), &method, time_.time + delay, repeatRate});
}

void World::CancelInvoke(const Component& host, std::string_view method) {
    // Marks the calls instead of erasing them, because a method that RunDelayedCalls is running
    // may cancel. An empty name matches every call of this host.
    for (DelayedCall& call : delayedCalls_)
        if (call.host.Get() == &host && (method.empty() || call.method->name == method))
            call.cancelled = true;
}

bool World::IsInvoking(const Component& host, std::string_view method) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& call) {
        return !call.cancelled && call.host.Get() == &host && (method.empty() || call.method->name == method);
    });
}

// Makes the delayed calls that are due, each at most once a frame, and then passes on the delayed
// destroys. Calls scheduled meanwhile wait for the next frame.
void World::RunDelayedCalls() {
    const std::size_t count = delayedCalls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        DelayedCall& call = delayedCalls_[i];
        Component* host = call.host.Get();
        if (call.cancelled || !host || time_.time < call.due) continue;
        const MethodInfo* method = call.method;
        // Settled before the call, since the method may schedule another and move the list. A
        // repeat counts from its due time, not from now: due at 1.0 with a rate of 0.1, it is next
        // due at 1.1 even if this frame is at 1.25.
        if (call.repeatRate > 0)
            call.due += call.repeatRate;
        else
            call.cancelled = true;
        CallHook(*host, method->name.c_str(), [&] { method->Invoke(*host); });
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& call) { return call.cancelled || !call.host; });

    for (std::size_t i = 0; i < delayedDestroys_.size(); ++i) {
        DelayedDestroy& pending = delayedDestroys_[i];
        if (time_.time < pending.due) continue;
        if (Object* target = pending.target.Get()) {
            if (auto* sceneObject = dynamic_cast<SceneObject*>(target))
                Destroy(*sceneObject);
            else if (auto* component = dynamic_cast<Component*>(target))
                Destroy(*component);
        }
        // An empty target marks the entry as done for the erase below, which also drops entries
        // whose object went some other way.
        pending.target.Reset();
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& pending) { return !pending.target; });
}

void World::QueueTaskWait(std::coroutine_handle<> handle, double realSeconds, bool nextFrame,
                          CancellationToken token, bool* elapsed) {
    // The due time is in real seconds: a wait of 0.25 begun at 4.0 is due at 4.25. A next-frame
    // wait goes by the frame number instead.
    taskWaits_.push_back(
        {handle, time_.unscaledTime + realSeconds, time_.frameCount, nextFrame, std::move(token), elapsed});
}

void World::RunTasks() {
    // Taken out first: a resumed task may queue its next wait.
    std::vector<TaskWait> waiting = std::move(taskWaits_);
    taskWaits_.clear();
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        TaskWait& wait = waiting[i];
        bool cancelled = wait.token.IsCancelled();
        bool due = wait.nextFrame ? wait.frame < time_.frameCount : time_.unscaledTime >= wait.due;
        // A cancelled wait is resumed in the next pass without waiting for its due time, so that
        // the task can learn of it and finish.
        if (!cancelled && !due) {
            taskWaits_.push_back(std::move(wait));
            continue;
        }
        // Written before resuming: the flag lies in the awaiter inside the coroutine's frame, and
        // a task that runs to its end frees that frame.
        if (wait.elapsed) *wait.elapsed = !cancelled;
        wait.handle.resume();
    }
}

// ---- The frame

void World::RemoveSystem(FrameSystem& system) { std::erase(systems_, &system); }

// Reads the clock at the moment of the call, so it advances within a frame and ignores
// captureFrameRate, unlike unscaledTime.
double World::RealtimeSinceStartup() const { return clock_.RealSeconds() - startRealSeconds_; }

// Turns the frame's game time into steps of a fixed length and carries the rest over. With a step
// of 0.02, a frame of 0.05 runs two steps and leaves about 0.01. In each step the hooks run first,
// then the systems, then the routines that wait for physics.
void World::RunPhysics() {
    const float step = time_.fixedDeltaTime;
    if (step <= 0) return;  // no physics at all rather than a loop that never ends
    time_.physicsAccumulator += time_.deltaTime;
    int steps = 0;
    while (time_.physicsAccumulator >= step && steps < MaxPhysicsStepsPerFrame) {
        time_.inPhysicsStep = true;
        RunHookList(PhysicsList);
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysicsStep(step);
        ++pass_;
        RunRoutines(RoutineWait::PhysicsStep);
        time_.inPhysicsStep = false;
        time_.physicsAccumulator -= step;
        ++steps;
    }
    // At the limit the backlog is cut to one step at most: 0.33 seconds at a step of 0.02 runs 8
    // steps, and the 0.17 left becomes 0.02. Otherwise slow frames would pile up steps.
    if (steps == MaxPhysicsStepsPerFrame)
        time_.physicsAccumulator = std::min<double>(time_.physicsAccumulator, step);
}

// Advances the world by one frame. Time moves first, so everything in the frame reads the same
// values; destruction and scene changes come last, when no hook list or routine pass is under way.
void World::Step(double realSeconds) {
    World* previous = current_;
    current_ = this;
    inFrame_ = true;
    TimeState& t = time_;
    t.frameCount++;
    // A capture rate of 60 gives frames of 1/60 second whatever the clock says. A negative
    // measurement counts as 0, so time does not run backwards.
    double real = t.captureFrameRate > 0 ? 1.0 / t.captureFrameRate : std::max(0.0, realSeconds);
    t.unscaledDeltaTime = static_cast<float>(real);
    t.unscaledTime += real;
    // The limit applies before the scale: a frame of 0.5 real seconds at scale 2 and a maximum of
    // 1/3 gives about 0.67 game seconds, while unscaledDeltaTime keeps the 0.5.
    t.deltaTime = std::min(static_cast<float>(real), t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput();
    // Comes before physics and frame hooks, so a component started here receives both in this very
    // frame.
    RunStarts();
    RunPhysics();
    RunHookList(FrameList);
    ++pass_;
    RunRoutines(RoutineWait::NextFrame);
    RunDelayedCalls();
    RunTasks();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAnimate();
    RunHookList(LateFrameList);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnDraw();
    ++pass_;
    RunRoutines(RoutineWait::EndOfFrame);
    ProcessDestroyQueue();
    ProcessSceneRequests();
    inFrame_ = false;
    // Gives control back to the world that was current before; if there was none, this one stays
    // current.
    current_ = previous ? previous : this;
}

// ---- Searches

void World::ForEachActiveObject(const std::function<bool(SceneObject&)>& visit) const {
    // Returns false to end the whole search. An inactive object cuts off its subtree, since
    // nothing below it can be active in the hierarchy.
    std::function<bool(SceneObject&)> walk = [&](SceneObject& object) {
        if (!object.ActiveInHierarchy()) return true;
        if (!visit(object)) return false;
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (!walk(object.Child(i))) return false;
        return true;
    };
    for (const auto& scene : scenes_)
        for (std::size_t i = 0; i < scene->roots_.size(); ++i)
            if (!walk(*scene->roots_[i])) return;
}

// Gives the first match in the order of the scenes and, within a scene, depth first; null when no
// active object has the tag.
SceneObject* World::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    ForEachActiveObject([&](SceneObject& object) {
        if (object.tag == tag) found = &object;
        return !found;
    });
    return found;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    ForEachActiveObject([&](SceneObject& object) {
        if (object.tag == tag) found.push_back(&object);
        return true;
    });
    return found;
}

SceneObject* World::FindObject(std::string_view path) const {
    // Drops one leading '/', so a result of SceneObject::Path can be passed straight in.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (const auto& scene : scenes_)
        if (SceneObject* found = scene->Find(path)) return found;
    return nullptr;
}

// ---- Application moments

namespace {
// Takes a snapshot for the calls below, whose hooks may change the trees. A component destroyed by
// an earlier hook reads as null and is skipped; one merely disabled meanwhile is still called.
std::vector<Ref<Component>> LiveComponents(const World& world) {
    std::vector<Ref<Component>> live;
    for (const auto& scene : world.Scenes())
        for (const auto& root : scene->Roots())
            ForEachInTree(*root, [&](SceneObject& object) {
                if (!object.ActiveInHierarchy()) return;
                for (const auto& component : object.Components())
                    if (component->IsActiveAndEnabled()) live.emplace_back(component.get());
            });
    return live;
}
}  // namespace

void World::SetFocus(bool hasFocus) {
    // Reports changes only, so setting the same state again calls no hook.
    if (focused_ == hasFocus) return;
    focused_ = hasFocus;
    for (const Ref<Component>& each : LiveComponents(*this))
        if (Component* component = each.Get())
            CallHook(*component, "OnFocusChanged", [&] { component->OnFocusChanged(hasFocus); });
}

void World::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (const Ref<Component>& each : LiveComponents(*this))
        if (Component* component = each.Get())
            CallHook(*component, "OnPauseChanged", [&] { component->OnPauseChanged(paused); });
}

// Tells the live components once; later calls do nothing. Objects are not destroyed here but with
// their scenes or the world.
void World::Quit() {
    if (quitting_) return;
    quitting_ = true;
    for (const Ref<Component>& each : LiveComponents(*this))
        if (Component* component = each.Get())
            CallHook(*component, "OnQuitting", [&] { component->OnQuitting(); });
}

void World::DrawGuides(GuideDrawer& guides) {
    for (const Ref<Component>& each : LiveComponents(*this))
        if (Component* component = each.Get())
            CallHook(*component, "OnDrawGuides", [&] { component->OnDrawGuides(guides); });
}

// Walks every scene and builds the full list on each call, so its cost grows with the number of
// objects.
std::size_t World::LiveComponentCount() const { return LiveComponents(*this).size(); }

}  // namespace Engine
