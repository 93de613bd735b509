/*
 * Creates root objects and finds objects by path within one scene, leaving it to the world to
 * adopt new roots or place dormant ones.
 */
#include "engine/scene/scene.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(world), name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here because destroying the owned roots needs the complete SceneObject type, which the
// header only declares.
Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string objectName) {
    auto object = std::make_unique<SceneObject>();
    object->name = std::move(objectName);
    return world_.Adopt(std::move(object), *this, nullptr);
}

void Scene::PlaceDormantRoot(std::unique_ptr<SceneObject> root) {
    world_.PlaceDormant(std::move(root), *this);
}

SceneObject* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Roots may share a name, so when the rest of the path fails under one, the search goes on to
    // the next.
    for (const auto& root : roots_)
        if (root->name == first) {
            if (rest.empty()) return root.get();
            if (SceneObject* found = root->Find(rest)) return found;
        }
    return nullptr;
}

}  // namespace Engine
