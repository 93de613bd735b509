#pragma once

#include <span>

#include "engine/scene/component.h"

namespace Engine {
class Collider;
class Collider2D;
}  // namespace Engine

namespace Ostrello {

class Key;

/// Raises an event locally on the agents of whatever overlaps a circle or sphere around its object.
class OverlapEvent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OverlapEvent>& type);

    void InvokeOverlap(Key* sendEvent);
    void OverlapCircle(Key* sendEvent);
    void OverlapSphere(Key* sendEvent);

    bool is2D = false;
    float radius = 1;
    int layerMask = -1;  // every layer

private:
    template <class C>
    static void SendEvent(std::span<C* const> colliders, const Key& sendEvent);
};

}  // namespace Ostrello
