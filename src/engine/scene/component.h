#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/object/object.h"
#include "engine/object/ref.h"
#include "engine/object/type_registry.h"
#include "engine/scene/routine.h"

namespace Engine {

class SceneObject;
class Transform;
class GuideDrawer;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

/// A piece of behaviour attached to a scene object. The engine calls its hooks:
/// `OnCreated` and `OnEnabled` inside the call that adds or instantiates it (for an inactive object,
/// when it first becomes active), `OnStarted` before its first frame, then each frame `OnFrame`
/// and `OnLateFrame`, and `OnPhysicsStep` per physics step; `OnDisabled` and `OnDestroyed` at the
/// end. A failure in a hook ends that hook alone. An override calls the base hook first.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    SceneObject& GetSceneObject() const { return *owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    /// Runs the routine's first step now; refused (with a warning) on an inactive scene object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();
    /// Whether the routine is still running: started here, and neither finished nor stopped.
    bool IsRunning(RoutineHandle routine) const;

    /// Calls the operation `method` (described, without an argument) after `delay` seconds of game
    /// time, and then every `repeatRate` seconds when that is positive. Delayed calls go on while
    /// the object is inactive and end with the component.
    void Invoke(std::string_view method, float delay, float repeatRate = 0);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

protected:
    friend class World;
    friend class SceneObject;
    friend struct ContactHooks;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuitting() {}
    /// Runs when settings change: after content has been loaded into the component.
    virtual void OnSettingsChanged() {}
    /// Draws guides with debug lines, when guides are shown.
    virtual void OnDrawGuides(GuideDrawer& /*guides*/) {}

    // Contacts of this object's colliders (or of its body's), reported in the physics step. `other`
    // and the collision are valid only during the call. No exit follows a collider that was
    // disabled or destroyed.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

private:
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // between OnEnabled and OnDisabled
    bool started_ = false;
    bool startQueued_ = false;
    bool marked_ = false;
    std::int32_t hookIndex_[3] = {-1, -1, -1};
};

namespace Detail {
template <class T>
constexpr std::uint8_t HookProbe<T>::Mask() {
    std::uint8_t mask = HookNone;
    if (!std::is_same_v<decltype(&HookProbe::OnFrame), void (Component::*)()>) mask |= HookFrame;
    if (!std::is_same_v<decltype(&HookProbe::OnLateFrame), void (Component::*)()>) mask |= HookLateFrame;
    if (!std::is_same_v<decltype(&HookProbe::OnPhysicsStep), void (Component::*)()>) mask |= HookPhysicsStep;
    return mask;
}
}  // namespace Detail

}  // namespace Engine

#include "engine/scene/scene_object.h"

namespace Engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace Engine
