/*
 * Keeps the tree of scene objects, their components and the messages sent to them. Ownership runs
 * downwards through the child lists, with a scene owning its roots, while parent and scene
 * pointers lead back up. Changes to the tree or to the active flag first update this data and then
 * ask the world to activate or deactivate what changed. Dormant and marked objects stop before
 * that step, so their data changes without the world being told.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

template <class F>
void ForEachInTree(SceneObject& object, F&& visit) {
    // The object is visited before its children, and the visitor must not change the child lists
    // during the walk.
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachInTree(object.Child(i), visit);
}

}  // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Field("tag", &SceneObject::tag)
        .Field("layer", &SceneObject::layer)
        .Method("SetActive", &SceneObject::SetActive);
}

// The transform is created first and stays at the front of the component list, where
// ReplaceTransform relies on finding it.
SceneObject::SceneObject() {
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Children first, then components from the last added, so that none outlives what it was added after.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

// activeSelf_ is the object's own setting, while activeInHierarchy_ also depends on its ancestors.
// Switching on a child of an inactive parent therefore only stores the setting.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (dormant_ || marked_) return;
    World& world = World::Current();
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    if (active && parentActive && !activeInHierarchy_)
        world.Activate(*this);
    else if (!active && activeInHierarchy_)
        world.Deactivate(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    // Walking up from the new parent catches both the object itself and its descendants; either
    // would make a loop cut off from the scene.
    for (SceneObject* above = parent; above; above = above->parent_) {
        if (above == this) {
            Log::Error("{} cannot be put under its own descendant {}", Path(), parent->Path());
            return;
        }
    }
    Scene* targetScene = parent ? parent->scene_ : scene_;
    if (!parent && !targetScene) {
        Log::Error("{} has no scene to become a root of", Path());
        return;
    }
    // World placement is read before detaching, because afterwards the old parent no longer takes
    // part in it.
    Vector3 position = transform_->Position();
    Quaternion rotation = transform_->Rotation();
    Vector3 scale = transform_->LossyScale();

    // Holding the owner here keeps this object alive between leaving one list and entering the
    // other.
    std::unique_ptr<SceneObject> owned = DetachFromParent();
    if (!owned) return;
    if (parent) {
        parent->AttachChild(std::move(owned), parent->children_.size());
    } else {
        // AttachChild sets the scene for a whole subtree, but a new root does not pass through it,
        // so that is done here.
        ForEachInTree(*this, [&](SceneObject& each) { each.scene_ = targetScene; });
        targetScene->roots_.push_back(std::move(owned));
    }
    if (keepWorldPlacement) {
        transform_->SetPosition(position);
        transform_->SetRotation(rotation);
        // The local scale is the world scale divided by the parent's: a world scale of 2 under a
        // parent scale of 4 gives 0.5. A parent axis of zero gives 0 rather than a division by
        // zero.
        Vector3 parentScale = parent ? parent->transform_->LossyScale() : Vector3(1);
        auto safe = [](float numerator, float denominator) {
            return denominator == 0 ? 0.0f : numerator / denominator;
        };
        transform_->SetLocalScale(
            {safe(scale.x, parentScale.x), safe(scale.y, parentScale.y), safe(scale.z, parentScale.z)});
    } else {
        transform_->MarkMoved();
    }
    if (dormant_ || marked_) return;
    // The new ancestors can change whether the object is active even though its own setting stayed
    // the same.
    bool shouldBeActive = activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    World& world = World::Current();
    if (shouldBeActive && !activeInHierarchy_)
        world.Activate(*this);
    else if (!shouldBeActive && activeInHierarchy_)
        world.Deactivate(*this);
}

// Takes ownership and gives the whole subtree this object's scene, which may be null while a tree
// is being built. An index past the end appends.
void SceneObject::AttachChild(std::unique_ptr<SceneObject> child, std::size_t index) {
    SceneObject& attached = *child;
    attached.parent_ = this;
    ForEachInTree(attached, [&](SceneObject& each) { each.scene_ = scene_; });
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    attached.transform_->MarkMoved();
}

// Removes the object from its parent's list or its scene's roots and returns the ownership. The
// result is null if no list holds it, and the caller must then leave the tree as it is. The scene
// pointer is kept; whoever attaches the object next sets it.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    std::vector<std::unique_ptr<SceneObject>>* siblings = nullptr;
    if (parent_)
        siblings = &parent_->children_;
    else if (scene_)
        siblings = &scene_->roots_;
    if (!siblings) return nullptr;
    auto found = std::find_if(siblings->begin(), siblings->end(),
                              [&](const auto& each) { return each.get() == this; });
    if (found == siblings->end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*found);
    siblings->erase(found);
    parent_ = nullptr;
    return owned;
}

int SceneObject::SiblingIndex() const {
    // Without a parent or scene this searches the object's own children, where it cannot be found,
    // so the result is 0.
    const auto& siblings = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!siblings) return;
    int current = SiblingIndex();
    auto owned = std::move((*siblings)[static_cast<std::size_t>(current)]);
    siblings->erase(siblings->begin() + current);
    // The index counts positions after the object has been taken out. Moving A to 1 in A, B, C
    // leaves B, C and then gives B, A, C. Values outside the list are clamped to its ends.
    std::size_t target = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings->size())));
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(target), std::move(owned));
    if (static_cast<int>(target) != current) transform_->OnSiblingIndexChanged();
}

SceneObject& SceneObject::Root() {
    SceneObject* object = this;
    while (object->parent_) object = object->parent_;
    return *object;
}

// Builds the path from the object upwards, putting each name in front, so the result starts with a
// slash, as in "/Garden/Plot 2".
std::string SceneObject::Path() const {
    std::string path;
    for (const SceneObject* object = this; object; object = object->parent_)
        path.insert(0, "/" + object->name);
    return path;
}

// Steps are taken relative to this object. Empty steps and "." are skipped, so a leading slash
// does not restart at the root, and an empty path returns the object itself. Going above the root
// gives null.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* object = this;
    while (!path.empty() && object) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            object = object->parent_;
            continue;
        }
        const SceneObject* next = nullptr;
        // The first child with the name is taken for good: if the rest of the path fails below it,
        // siblings of the same name are not tried.
        for (const auto& child : object->children_) {
            if (child->name == step) {
                next = child.get();
                break;
            }
        }
        object = next;
    }
    return const_cast<SceneObject*>(object);  // NOLINT: a search from a const object yields a mutable one
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto child = std::make_unique<SceneObject>();
    child->name = std::move(childName);
    // Under a dormant parent the child is only attached and stays dormant too; otherwise the world
    // adopts it.
    if (dormant_) {
        SceneObject& made = *child;
        AttachChild(std::move(child), children_.size());
        return made;
    }
    return World::Current().Adopt(std::move(child), *scene_, this);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.IsA(TypeRegistry::Of<Component>()))
        throw std::logic_error(type.name + " is not a component and cannot be added to " + Path());
    std::unique_ptr<Object> made = type.Create();
    // The type check above is what makes this downcast valid.
    std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
    component->owner_ = this;
    Component& added = *component;
    if (type.IsA(TypeRegistry::Of<Transform>())) {
        ReplaceTransform(std::move(component));
    } else {
        components_.push_back(std::move(component));
    }
    // On an inactive object the creation hook waits until the object first becomes active.
    if (dormant_ || !activeInHierarchy_ || marked_) return added;
    World& world = World::Current();
    world.CallCreated(added);
    // The creation hook may itself have disabled the component, deactivated the object or made the
    // component live, so the state is checked again.
    if (added.enabled_ && activeInHierarchy_ && !added.live_) world.ComponentBecameLive(added);
    return added;
}

void SceneObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
    // A specialised transform (one of the interface's rectangles) takes the place of the plain one.
    auto* transform = static_cast<Transform*>(replacement.get());
    transform->localPosition_ = transform_->localPosition_;
    transform->localRotation_ = transform_->localRotation_;
    transform->localScale_ = transform_->localScale_;
    // The pointer moves to the new transform before the next line destroys the old one. Pointers
    // to the old transform held elsewhere are invalid from then on.
    transform_ = transform;
    components_.front() = std::move(replacement);
    transform->MarkMoved();
}

bool SceneObject::SendMessage(std::string_view method, const void* argument) {
    return Send(method, nullptr, argument);
}

bool SceneObject::BroadcastMessage(std::string_view method, const void* argument) {
    return Broadcast(method, nullptr, argument);
}

bool SceneObject::SendMessage(std::string_view method, const ValueType& argumentType, const void* argument) {
    return Send(method, &argumentType, argument);
}

bool SceneObject::BroadcastMessage(std::string_view method, const ValueType& argumentType,
                                   const void* argument) {
    return Broadcast(method, &argumentType, argument);
}

namespace {
// The method must have a parameter. Value types have to be the same registered type, while any two
// reference types match, whatever they refer to.
bool Takes(const MethodInfo& method, const ValueType& argumentType) {
    if (method.parameter == &argumentType) return true;
    return method.parameter->kind == ValueKind::Reference && argumentType.kind == ValueKind::Reference;
}
}  // namespace

bool SceneObject::Send(std::string_view method, const ValueType* argumentType, const void* argument) {
    bool handled = false;
    // Indexing, with the size read anew each time, copes with a handler that adds components and
    // makes the list reallocate; the added ones receive the message too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        const MethodInfo* found = component.GetType().FindMethod(method);
        // A method with a parameter is skipped when no argument came, but one without a parameter
        // is called even if an argument was sent.
        if (!found || (found->parameter && !argument)) continue;
        if (found->parameter && argumentType && !Takes(*found, *argumentType)) continue;
        // Set before the call, so a handler that throws still counts; its failure is reported and
        // the remaining components still get the message.
        handled = true;
        try {
            found->Invoke(component, argument);
        } catch (const std::exception& error) {
            World::Current().ReportFailure(&component, std::string(method) + ": " + error.what());
        }
    }
    return handled;
}

bool SceneObject::Broadcast(std::string_view method, const ValueType* argumentType, const void* argument) {
    bool handled = Send(method, argumentType, argument);
    // This object's components come before its children. The |= always evaluates the call, so the
    // message reaches every child even after one has handled it.
    for (std::size_t i = 0; i < children_.size(); ++i)
        handled |= children_[i]->Broadcast(method, argumentType, argument);
    return handled;
}

}  // namespace Engine
