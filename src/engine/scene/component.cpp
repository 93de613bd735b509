/*
 * Holds the parts of a component that need the world. Switching it on or off, its routines and its
 * delayed calls are passed to the current world with the component as their host, while the
 * component itself keeps only flags.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Property("enabled", &Component::Enabled, &Component::SetEnabled)
        .Method("SetEnabled", &Component::SetEnabled);
}

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

// The flag is stored in every case, but the world hears of it only when the owner is active and
// neither side is being built or removed. Otherwise the stored value is there to be read later.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || owner_->dormant_ || !owner_->activeInHierarchy_ || marked_) return;
    World& world = World::Current();
    if (enabled && !live_) {
        // Creation has to come before going live, so a component not yet created gets that first.
        if (!created_) world.CallCreated(*this);
        world.ComponentBecameLive(*this);
    } else if (!enabled && live_) {
        world.ComponentLeftLive(*this);
    }
}

bool Component::IsActiveAndEnabled() const { return live_; }

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) { World::Current().StopRoutine(*this, routine); }

void Component::StopAllRoutines() { World::Current().StopAllRoutines(*this); }

bool Component::IsRunning(RoutineHandle routine) const {
    return World::Current().IsRoutineRunning(*this, routine);
}

void Component::Invoke(std::string_view method, float delay, float repeatRate) {
    // An operation may have overloads by argument; a delayed call takes the one without.
    const MethodInfo* found = nullptr;
    // The search climbs from the component's own type to its bases and stops at the first match,
    // so a derived type's operation hides a base one of the same name.
    for (const TypeInfo* type = &GetType(); type && !found; type = type->base)
        for (const MethodInfo& candidate : type->methods)
            if (candidate.name == method && !candidate.parameter) {
                found = &candidate;
                break;
            }
    if (!found) {
        Log::Error("{} ({}): no operation '{}' without an argument to call later",
                   owner_ ? owner_->Path() : name, GetType().name, method);
        return;
    }
    World::Current().ScheduleInvoke(*this, *found, delay, repeatRate);
}

void Component::CancelInvoke() { World::Current().CancelInvoke(*this, {}); }

void Component::CancelInvoke(std::string_view method) { World::Current().CancelInvoke(*this, method); }

bool Component::IsInvoking(std::string_view method) const {
    return World::Current().IsInvoking(*this, method);
}

}  // namespace Engine
