/*
 * Offers one-call operations on scene objects, registered by name so that inspector events can
 * bind to them. Destroying and persisting go through the current World, while the other operations
 * set the active flag directly. The class holds no state of its own.
 */
#include "foundation/tools/scene_object_tools.h"

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Ostrello {
namespace {

// Reports a null target before the dereference, so callers can use the result as a reference
// without their own check.
template <class T>
T& Required(T* target) {
    if (!target) Engine::Detail::ThrowNullReference(typeid(T).name());
    return *target;
}

}  // namespace

void SceneObjectTools::Describe(Engine::TypeBuilder<SceneObjectTools>& type) {
    type.Method("SetAsPersistent", &SceneObjectTools::SetAsPersistent)
        .Method("DestroyObject", &SceneObjectTools::DestroyObject)
        .Method("DestroyComponent", &SceneObjectTools::DestroyComponent)
        .Method("DestroyRootSceneObject", &SceneObjectTools::DestroyRootSceneObject)
        .Method("DisableRoot", &SceneObjectTools::DisableRoot)
        .Method("ToggleActive", &SceneObjectTools::ToggleActive);
}

void SceneObjectTools::SetAsPersistent(Engine::SceneObject* target) {
    Engine::World::Current().KeepAcrossLoads(Required(target));
}

void SceneObjectTools::DestroyObject(Engine::SceneObject* target) {
    Engine::World::Current().Destroy(Required(target));
}

void SceneObjectTools::DestroyComponent(Engine::Component* component) {
    if (component) Engine::World::Current().Destroy(*component);
}

void SceneObjectTools::DestroyRootSceneObject(Engine::Component* component) {
    if (component) Engine::World::Current().Destroy(component->GetSceneObject().Root());
}

void SceneObjectTools::DisableRoot(Engine::Component* component) {
    Required(component).GetSceneObject().Root().SetActive(false);
}

void SceneObjectTools::ToggleActive(Engine::SceneObject* target) {
    Engine::SceneObject& object = Required(target);
    // Reads the object's own flag, so an object under an inactive parent still flips.
    object.SetActive(!object.ActiveSelf());
}

}  // namespace Ostrello
