#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/object.h"
#include "engine/object/ref.h"
#include "engine/object/type_registry.h"

namespace Engine {

class Component;
class Transform;
class Scene;
class World;

/// A node of a scene: a name, a tag, a layer, an active flag, a transform, components and
/// ordered children, all of which it owns.
class SceneObject final : public Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    SceneObject();
    ~SceneObject() override;

    std::string tag = "Untagged";
    int layer = 0;

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and under active parents, in a live scene.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Destroyed, or marked to be at the end of this frame.
    bool IsMarkedForDestruction() const { return marked_; }

    Transform& GetTransform() const { return *transform_; }
    SceneObject* Parent() const { return parent_; }
    /// Moves this object under `parent` (null: to the root of its scene), at the end of the
    /// children. With `keepWorldPlacement` its world position, rotation and scale stay.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const { return *children_.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    SceneObject& Root();
    Scene* GetScene() const { return scene_; }
    /// The names from the root down, joined by '/': "/Garden/Plot 2/Tree".
    std::string Path() const;
    /// A descendant by a relative path of names ("Panel/Title"); null when there is none.
    SceneObject* Find(std::string_view path) const;
    /// A new empty child, at the end of the children.
    SceneObject& CreateChild(std::string childName);

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeRegistry::Of<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    /// The first component of class or interface T on this object.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (T* found = Cast<T>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : components_)
            if (T* found = Cast<T>(component.get())) out.push_back(found);
    }
    /// On this object and then its descendants, depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    /// On this object and then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->parent_)
            if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

    /// Calls the described operation `method` on every component of this object that has it.
    /// False when none has it.
    bool SendMessage(std::string_view method, const void* argument = nullptr);
    /// The same over this object and all its descendants.
    bool BroadcastMessage(std::string_view method, const void* argument = nullptr);
    /// The same with an argument of a known type: an operation whose parameter is of another type
    /// is passed over, as if it had another name. Any object suits an operation that takes one of
    /// some class, which checks the class itself.
    bool SendMessage(std::string_view method, const ValueType& argumentType, const void* argument);
    bool BroadcastMessage(std::string_view method, const ValueType& argumentType, const void* argument);

    /// Kept as scene content that receives no hooks: a template, or a scene not yet instantiated.
    bool IsDormant() const { return dormant_; }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    friend class Cloner;
    friend class ContentLoader;

    template <class T>
    static T* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    bool Send(std::string_view method, const ValueType* argumentType, const void* argument);
    bool Broadcast(std::string_view method, const ValueType* argumentType, const void* argument);
    void AttachChild(std::unique_ptr<SceneObject> child, std::size_t index);
    std::unique_ptr<SceneObject> DetachFromParent();
    void ReplaceTransform(std::unique_ptr<Component> transform);

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = true;
    bool marked_ = false;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // the transform first
    std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace Engine

#include "engine/scene/component.h"
