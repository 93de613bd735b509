/*
 * Passes a contact on to the components of one scene object, as the enter, stay or exit hook that
 * fits its phase. Each public function pairs its three hook names with the matching Component
 * methods in a static table; Deliver picks the entry for the phase, and DeliverOne calls it on the
 * object's active components through the world's guard.
 */
#include "engine/physics/contact_hooks.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

template <class Argument>
void DeliverOne(SceneObject& object, const char* hook, void (Component::*method)(Argument),
                Argument argument) {
    World& world = World::Current();
    // A hook may add components, so the list is read afresh for each.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        // Tested just before each call, so a component that an earlier hook in this loop disabled
        // is passed over.
        if (!component.IsActiveAndEnabled()) continue;
        world.CallGuarded(component, hook, [&] { (component.*method)(argument); });
    }
}

template <class Argument>
struct HookSet {
    // Both arrays are indexed by the value of ContactPhase, so their entries must stay in the
    // order enter, stay, exit: Exit is 2 and picks the third name and the third method.
    const char* names[3];
    void (Component::*methods[3])(Argument);
};

template <class Argument>
void Deliver(SceneObject& object, ContactPhase phase, const HookSet<Argument>& hooks, Argument argument) {
    const auto index = static_cast<std::size_t>(phase);
    // Argument is a reference type and has to be spelled out: deduced from the by-value parameter
    // it would lose its reference and clash with the type taken from the method pointer.
    DeliverOne<Argument>(object, hooks.names[index], hooks.methods[index], argument);
}

}  // namespace

void ContactHooks::Trigger(SceneObject& object, ContactPhase phase, Collider& other) {
    static const HookSet<Collider&> hooks{
        {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"},
        {&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit}};
    Deliver<Collider&>(object, phase, hooks, other);
}

void ContactHooks::Collide(SceneObject& object, ContactPhase phase, const Collision& collision) {
    static const HookSet<const Collision&> hooks{
        {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
        {&Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit}};
    Deliver<const Collision&>(object, phase, hooks, collision);
}

void ContactHooks::Trigger2D(SceneObject& object, ContactPhase phase, Collider2D& other) {
    static const HookSet<Collider2D&> hooks{
        {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"},
        {&Component::OnTriggerEnter2D, &Component::OnTriggerStay2D, &Component::OnTriggerExit2D}};
    Deliver<Collider2D&>(object, phase, hooks, other);
}

void ContactHooks::Collide2D(SceneObject& object, ContactPhase phase, const Collision2D& collision) {
    static const HookSet<const Collision2D&> hooks{
        {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"},
        {&Component::OnCollisionEnter2D, &Component::OnCollisionStay2D, &Component::OnCollisionExit2D}};
    Deliver<const Collision2D&>(object, phase, hooks, collision);
}

}  // namespace Engine
