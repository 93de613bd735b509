#pragma once

#include "engine/graphics/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/text.h"
#include "services/pooling/poolable.h"

/// The pooled pop-up that shows the energy a tree has just gained, as "+" and the amount, on a
/// label in the world, on the interface, or both.
class EnergyEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EnergyEffect>& type);

    void Initialize(int value);
    /// The pooled-object component beside it, looked up once.
    Ostrello::Poolable* Poolable();

    /// A pop from the pool of `effectTemplate`, placed at `position`. When every copy of the pool
    /// is showing, the oldest of them goes back first, so that a flurry of gains never runs out of
    /// pops. None, with an error, when the template is not pooled.
    static EnergyEffect* Spawn(EnergyEffect& effectTemplate, Engine::Vector3 position,
                               Engine::Quaternion rotation);

    Engine::Ref<Engine::TextMesh> richText;
    Engine::Ref<Engine::Text> text;

private:
    Engine::Ref<Ostrello::Poolable> poolable_;
};
