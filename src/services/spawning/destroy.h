#pragma once

#include <vector>

#include "base/maths.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "services/pooling/spawnable.h"

namespace Ostrello {

class Poolable;

/// Takes its object away, after a time or on request: kills it when it is pooled, else destroys it
/// (or only some of its components), and can leave an effect where it was.
class Destroy : public Engine::Component, public ISpawnable {
public:
    static void Describe(Engine::TypeBuilder<Destroy>& type);

    /// With `destroyAfterSeconds`, schedules the automatic destroy and arms it again.
    void OnSpawn() override;
    /// Ends the destroy still scheduled from this spawn, so that it cannot take back a later one.
    void OnKill() override;

    void TriggerDestroy() { TriggerDestroy(true); }
    void TriggerDestroyWithoutEffect() { TriggerDestroy(false); }
    void TriggerDestroyAfterSeconds(float delay);
    /// Each direct child: its own `Destroy` runs, or the child is destroyed.
    void TriggerDestroyChildren(bool playEffect);
    /// Kills every pooled copy at and below this object (active ones), in hierarchy order.
    void TriggerDestroyPoolableChildren();

    bool destroyAfterSeconds = false;
    float seconds = 2;
    bool destroyComponent = false;
    std::vector<Engine::Ref<Engine::Component>> components;
    Engine::Ref<Engine::SceneObject> destroyEffect;
    Engine::Vector3 destroyEffectOffset{0, 0, 0};
    Engine::Event<> onDestroy;
    Engine::Ref<Poolable> poolable;
    Engine::Ref<Poolable> effectPoolable;
    bool isDestroying = false;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void TriggerDestroy(bool playEffect);
    void Arm();
};

}  // namespace Ostrello
