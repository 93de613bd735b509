/*
 * Reads and edits the scene hierarchy: the path is built by climbing parents, while counting,
 * searching and destroying go down through children. Counting and picking active children look at
 * each child's own flag, but the tag search needs the object to be active in the whole hierarchy.
 */
#include "foundation/extensions/hierarchy_extensions.h"

#include "engine/scene/world.h"

namespace Ostrello::ExtensionMethods {

std::string GetPath(const Engine::SceneObject& object, const Engine::SceneObject& from) {
    std::vector<const std::string*> names{&object.name};
    const Engine::SceneObject* stop = from.Parent();
    // Stopping below the parent of `from` keeps `from` in the path: for root/A/B, from A to B, the
    // stop is root and the result is "A/B". An object outside `from` may climb to the top.
    for (const Engine::SceneObject* at = &object; at->Parent() && at->Parent() != stop;) {
        at = at->Parent();
        names.push_back(&at->name);
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) path += '/';
        path += **it;
    }
    return path;
}

std::size_t GetActiveChildCount(const Engine::SceneObject& object) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) count += object.Child(i).ActiveSelf() ? 1 : 0;
    return count;
}

Engine::SceneObject* GetActiveChild(const Engine::SceneObject& object, std::size_t index) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::SceneObject& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        // The index counts down over active children only: with on, off, on and index 1, the third
        // child is returned.
        if (index == 0) return &child;
        --index;
    }
    return nullptr;
}

namespace {
Engine::SceneObject* FindTagged(Engine::SceneObject& object, std::string_view tag) {
    // An inactive object ends the search of its whole branch.
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.tag == tag) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (Engine::SceneObject* found = FindTagged(object.Child(i), tag)) return found;
    return nullptr;
}
}  // namespace

Engine::SceneObject* FindChildWithTag(const Engine::Component& component, std::string_view tag) {
    return FindTagged(component.GetSceneObject(), tag);
}

void DestroyChildren(Engine::SceneObject& object) {
    Engine::World& world = Engine::World::Current();
    // While playing, destruction waits for the end of the frame, so the children keep their places
    // and can be indexed. Otherwise each leaves at once, and the first is taken until none remain.
    if (world.IsPlaying()) {
        for (std::size_t i = 0; i < object.ChildCount(); ++i) world.Destroy(object.Child(i));
        return;
    }
    while (object.ChildCount() > 0) world.DestroyImmediate(object.Child(0));
}

std::size_t GetIndex(const Engine::Component& component) {
    const auto components = component.GetSceneObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &component) return i;
    // A component that is not found gives the count, one past the last valid position.
    return components.size();
}

}  // namespace Ostrello::ExtensionMethods
