/*
 * Watches a trigger volume and raises events for the colliders that pass a layer and tag filter.
 * The trigger collider is looked up once at creation and later used for its bounds. Physics
 * callbacks first drop reports from the wrong kind of physics, then go through the virtual
 * OnEnter, OnExit or OnStay, which filter and raise the event. Their result tells a derived class
 * whether the collider passed, which is how the timescale trigger adds its own reaction.
 */
#include "interaction/colliders/triggers.h"

#include "base/log.h"
#include "interaction/colliders/collision_force.h"
#include "services/timing/scene_object_time.h"

namespace Ostrello::Colliders {
namespace {

// A null pointer fails both casts and gives no bounds, so callers may pass an unset trigger or
// collider.
std::optional<Engine::Bounds> BoundsOf(const Engine::Component* collider) {
    if (auto* threeD = dynamic_cast<const Engine::Collider*>(collider)) return threeD->GetBounds();
    if (auto* twoD = dynamic_cast<const Engine::Collider2D*>(collider)) return twoD->GetBounds();
    return std::nullopt;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void TriggerBase::Describe(Engine::TypeBuilder<TriggerBase>& type) {
    type.Field("is2D", &TriggerBase::is2D);
    type.Field("ignoreTriggers", &TriggerBase::ignoreTriggers);
    type.Field("tagFilter", &TriggerBase::tagFilter);
    type.Field("layerFilter", &TriggerBase::layerFilter);
}

// Colliders not marked as triggers are passed over, so solid ones may sit on the same object.
// Since the lookup runs at creation, is2D must have its final value by then.
Engine::Component* TriggerBase::GetTrigger() const {
    for (const auto& component : GetSceneObject().Components()) {
        if (is2D) {
            if (auto* collider = dynamic_cast<Engine::Collider2D*>(component.get());
                collider && collider->IsTrigger())
                return collider;
        } else if (auto* collider = dynamic_cast<Engine::Collider*>(component.get());
                   collider && collider->IsTrigger()) {
            return collider;
        }
    }
    Engine::Log::Error("{} does not have a collider marked as a trigger", GetSceneObject().name);
    return nullptr;
}

// The default layerFilter of 0 lets nothing through. With a layerFilter of 6, which has bits 1 and
// 2, and a tagFilter of "Door", an object on layer 1 tagged "Door" passes, while one on layer 0
// fails whatever its tag.
bool TriggerBase::IsFiltered(const Engine::SceneObject& other) const {
    return ExtensionMethods::ContainsLayer(layerFilter, other.layer) &&
           (tagFilter.empty() || other.tag == tagFilter);
}

bool TriggerBase::CheckFilters(const Engine::SceneObject& other) const {
    const bool passed = IsFiltered(other);
    if (debug)
        Engine::Log::Info("{} was hit with collider {} and filtering = {}", GetSceneObject().name, other.name,
                          TrueFalse(passed));
    return passed;
}

std::optional<Engine::Bounds> TriggerBase::TriggerBounds() const { return BoundsOf(trigger.Get()); }

// InvokeEnter and InvokeExit raise the events with a null collider and without the filter, so
// listeners must cope with null.
void Trigger::Describe(Engine::TypeBuilder<Trigger>& type) {
    type.Field("OnVolumeEntered", &Trigger::OnVolumeEntered);
    type.Field("OnVolumeExited", &Trigger::OnVolumeExited);
    type.Method("InvokeEnter", &Trigger::InvokeEnter);
    type.Method("InvokeExit", &Trigger::InvokeExit);
}

void Trigger::OnCreated() { trigger = GetTrigger(); }

bool Trigger::OnEnter(Engine::Component& collider) {
    if (!CheckFilters(collider.GetSceneObject())) return false;
    OnVolumeEntered.Invoke(&collider);
    return true;
}

// The filter is evaluated afresh here, so the answer follows the layer and tag the object has on
// leaving, not those it had on entering.
bool Trigger::OnExit(Engine::Component& collider) {
    if (!CheckFilters(collider.GetSceneObject())) return false;
    OnVolumeExited.Invoke(&collider);
    return true;
}

void SceneObjectTimescaleTrigger::Describe(Engine::TypeBuilder<SceneObjectTimescaleTrigger>& type) {
    type.Field("timeScale", &SceneObjectTimescaleTrigger::timeScale);
}

bool SceneObjectTimescaleTrigger::OnEnter(Engine::Component& collider) {
    // The base call filters and raises the event, so listeners run before the time scale starts to
    // change.
    const bool passed = Trigger::OnEnter(collider);
    if (passed) Animate(collider, timeScale);
    return passed;
}

bool SceneObjectTimescaleTrigger::OnExit(Engine::Component& collider) {
    const bool passed = Trigger::OnExit(collider);
    // Goes back to 1, not to whatever scale the object had before it entered.
    if (passed) Animate(collider, 1);
    return passed;
}

void SceneObjectTimescaleTrigger::Animate(const Engine::Component& collider, float scale) {
    if (auto* time = collider.GetSceneObject().GetComponent<SceneObjectTime>()) time->AnimateTimeScale(scale);
}

// Compares bounds, not the exact shapes, and applies neither the layer nor the tag filter. It is
// false when either side has no bounds.
bool Trigger::IsInside(Engine::Component* collider) const {
    std::optional<Engine::Bounds> own = TriggerBounds();
    std::optional<Engine::Bounds> other = BoundsOf(collider);
    return own && other && own->Intersects(*other);
}

void Trigger::OnTriggerEnter(Engine::Collider& other) {
    // The first argument names the physics kind of the callback, so 3D reports are dropped when
    // is2D is set, and the 2D callbacks below mirror this.
    if (Heard(false, other.IsTrigger())) OnEnter(other);
}
void Trigger::OnTriggerExit(Engine::Collider& other) {
    if (Heard(false, other.IsTrigger())) OnExit(other);
}
void Trigger::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (Heard(true, other.IsTrigger())) OnEnter(other);
}
void Trigger::OnTriggerExit2D(Engine::Collider2D& other) {
    if (Heard(true, other.IsTrigger())) OnExit(other);
}

void TriggerStay::Describe(Engine::TypeBuilder<TriggerStay>& type) {
    type.Field("positionPerfect", &TriggerStay::positionPerfect);
    type.Field("onVolumeStay", &TriggerStay::onVolumeStay);
}

void TriggerStay::OnCreated() { trigger = GetTrigger(); }

// The filter runs first, then the optional position test, and the event is raised only if both
// pass.
bool TriggerStay::OnStay(Engine::Component& collider) {
    Engine::SceneObject& other = collider.GetSceneObject();
    const bool passed = IsFiltered(other);
    if (debug)
        Engine::Log::Info("Trigger stayed on {} by {} and filtering = {}", GetSceneObject().name, other.name,
                          TrueFalse(passed));
    if (!passed) return false;
    if (positionPerfect) {
        std::optional<Engine::Bounds> bounds = TriggerBounds();
        // In 2D the collider's own object is tested with z set to 0, so (2, 3, 7) is looked up as
        // (2, 3, 0). In 3D the root's position is used, so a limb reaching into the volume does
        // not count until the root is inside.
        const Engine::Vector3 point =
            is2D ? Engine::Vector3(Engine::Vector2(other.GetTransform().Position()), 0)
                 : other.Root().GetTransform().Position();
        // Without its trigger collider there is no volume to be inside.
        if (!bounds || !bounds->Contains(point)) return false;
    }
    onVolumeStay.Invoke(&collider);
    return true;
}

void TriggerStay::OnTriggerStay(Engine::Collider& other) {
    if (!is2D) OnStay(other);
}
void TriggerStay::OnTriggerStay2D(Engine::Collider2D& other) {
    if (is2D) OnStay(other);
}

}  // namespace Ostrello::Colliders
