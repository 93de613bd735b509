/*
 * Copies a tree of scene objects in two passes. CopyObject builds the new tree and records in a
 * map which copy stands for which original; Remap then walks the finished copy and redirects its
 * references through that map. The passes are separate because a reference can point at an object
 * that is copied later. Both forms of Instantiate then hand the copy to the current world together
 * with its target scene and parent.
 */
#include "engine/scene/cloner.h"

#include <stdexcept>

#include "engine/object/field_copy.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

using ObjectMap = std::unordered_map<const Object*, Object*>;

}  // namespace

std::unique_ptr<SceneObject> Cloner::CopyObject(const SceneObject& original, ObjectMap& map) {
    auto copy = std::make_unique<SceneObject>();
    copy->name = original.name;
    copy->tag = original.tag;
    copy->layer = original.layer;
    map[&original] = copy.get();
    for (const auto& component : original.Components()) {
        const TypeInfo& type = component->GetType();
        Component* made;
        // A new scene object already has a plain Transform from its constructor, so a plain
        // original is copied into that one. A specialised transform goes through AddComponent
        // instead, which swaps it in at the front of the list.
        if (component.get() == static_cast<const Component*>(&original.GetTransform()) &&
            &type == &TypeRegistry::Of<Transform>()) {
            made = &copy->GetTransform();
        } else {
            made = &copy->AddComponent(type);  // the copy is dormant: no hooks run
        }
        made->name = component->name;
        FieldCopy::CopyFields(type, static_cast<Object*>(made), static_cast<const Object*>(component.get()));
        map[component.get()] = made;
    }
    // The dormant copy only stores this flag; nothing is activated here.
    copy->SetActive(original.ActiveSelf());
    for (std::size_t i = 0; i < original.ChildCount(); ++i) {
        // Children share the map, so that references between any two levels of the tree can be
        // remapped.
        std::unique_ptr<SceneObject> child = CopyObject(original.Child(i), map);
        copy->AttachChild(std::move(child), copy->ChildCount());
    }
    return copy;
}

namespace {

void Remap(SceneObject& object, const ObjectMap& map) {
    for (const auto& component : object.Components())
        FieldCopy::RemapReferences(component->GetType(), static_cast<Object*>(component.get()), map);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Remap(object.Child(i), map);
}

// The parent's scene wins over the active one. A parent without a scene falls back to the active
// scene, and having neither is an error.
Scene& TargetScene(SceneObject* parent) {
    if (parent && parent->GetScene()) return *parent->GetScene();
    World& world = World::Current();
    if (!world.ActiveScene()) throw std::logic_error("there is no active scene to instantiate into");
    return *world.ActiveScene();
}

}  // namespace

std::unique_ptr<SceneObject> Cloner::CopyTree(const SceneObject& original) {
    ObjectMap map;
    std::unique_ptr<SceneObject> copy = CopyObject(original, map);
    Remap(*copy, map);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    std::unique_ptr<SceneObject> copy = Cloner::CopyTree(original);
    return World::Current().Adopt(std::move(copy), TargetScene(parent), parent);
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         SceneObject* parent) {
    std::unique_ptr<SceneObject> copy = Cloner::CopyTree(original);
    SceneObject& placed = *copy;
    Scene& scene = TargetScene(parent);
    // Placed before it is adopted, so that its creation hooks see where it stands.
    if (parent) {
        // Adopt puts the copy under the parent, so the world placement is turned into a local one
        // first. With an unrotated, unscaled parent at x = 10, a world position of x = 12 becomes
        // a local x of 2.
        placed.GetTransform().SetLocalPosition(parent->GetTransform().InverseTransformPoint(position));
        placed.GetTransform().SetLocalRotation(glm::inverse(parent->GetTransform().Rotation()) * rotation);
    } else {
        placed.GetTransform().SetLocalPosition(position);
        placed.GetTransform().SetLocalRotation(rotation);
    }
    return World::Current().Adopt(std::move(copy), scene, parent);
}

void Destroy(SceneObject& object, float delay) { World::Current().Destroy(object, delay); }

void Destroy(Component& component, float delay) { World::Current().Destroy(component, delay); }

namespace Detail {
// The templated Instantiate uses this index to pick the matching component of the copy, which
// works because CopyObject adds components in their original order.
std::size_t ComponentIndex(const Component& component) {
    auto components = component.GetSceneObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &component) return i;
    throw std::logic_error("a component is missing from its own object");
}
}  // namespace Detail

}  // namespace Engine
