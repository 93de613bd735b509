#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class World;

/// A loaded scene: a name, its place in the build list, and the root objects it owns.
class Scene {
public:
    Scene(World& world, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    World& GetWorld() const { return world_; }
    std::span<const std::unique_ptr<SceneObject>> Roots() const { return roots_; }
    std::size_t RootCount() const { return roots_.size(); }

    /// A new empty root object, active, with its hooks run.
    SceneObject& CreateObject(std::string name);
    /// Adds a root while the scene is being built by its source, before the world makes it live.
    void PlaceDormantRoot(std::unique_ptr<SceneObject> root);
    /// An object by path from this scene's roots ("Garden/Plot 2").
    SceneObject* Find(std::string_view path) const;

private:
    friend class World;
    friend class SceneObject;
    friend class ContentLoader;

    World& world_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace Engine
