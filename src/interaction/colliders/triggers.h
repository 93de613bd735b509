#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "foundation/application/cache_behaviour.h"
#include "foundation/tools/inspector_events.h"

namespace Ostrello::Colliders {

/// A trigger volume that reacts to colliders passing a layer and tag filter, in 3D or 2D physics.
class TriggerBase : public CacheBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TriggerBase>& type);

    /// The first collider of this object (2D with `is2D`) marked as a trigger; none, with an error.
    Engine::Component* GetTrigger() const;
    /// The other's layer is in `layerFilter`, and its tag is `tagFilter` unless that is empty.
    bool IsFiltered(const Engine::SceneObject& other) const;
    /// `IsFiltered`, printed first when `debug` is on.
    bool CheckFilters(const Engine::SceneObject& other) const;

    bool is2D = false;
    bool ignoreTriggers = false;
    std::string tagFilter;
    int layerFilter = 0;

protected:
    TriggerBase() = default;
    /// The bounds of the trigger collider; none without one.
    std::optional<Engine::Bounds> TriggerBounds() const;

    Engine::Ref<Engine::Component> trigger;
};

/// Raises entered and exited events for the colliders that pass its filter.
class Trigger : public TriggerBase {
public:
    static void Describe(Engine::TypeBuilder<Trigger>& type);

    /// Raises `OnVolumeEntered` when the collider's object passes the filter; whether it did.
    virtual bool OnEnter(Engine::Component& collider);
    virtual bool OnExit(Engine::Component& collider);
    void InvokeEnter() { OnVolumeEntered.Invoke(nullptr); }
    void InvokeExit() { OnVolumeExited.Invoke(nullptr); }
    /// Whether the collider's bounds meet the trigger collider's.
    bool IsInside(Engine::Component* collider) const;

    ComponentEvent OnVolumeEntered;
    ComponentEvent OnVolumeExited;

protected:
    void OnCreated() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    bool Heard(bool twoD, bool otherIsTrigger) const {
        return is2D == twoD && !(ignoreTriggers && otherIsTrigger);
    }
};

/// A trigger that eases the own time of the objects entering it to `timeScale`, and back to 1 as
/// they leave; an object without its own time keeper is left alone.
class SceneObjectTimescaleTrigger : public Trigger {
public:
    static void Describe(Engine::TypeBuilder<SceneObjectTimescaleTrigger>& type);

    bool OnEnter(Engine::Component& collider) override;
    bool OnExit(Engine::Component& collider) override;

    float timeScale = 1;

private:
    static void Animate(const Engine::Component& collider, float scale);
};

/// Raises a stay event each physics step for the colliders inside that pass its filter.
class TriggerStay : public TriggerBase {
public:
    static void Describe(Engine::TypeBuilder<TriggerStay>& type);

    virtual bool OnStay(Engine::Component& collider);

    bool positionPerfect = false;
    ComponentEvent onVolumeStay;

protected:
    void OnCreated() override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
};

}  // namespace Ostrello::Colliders
