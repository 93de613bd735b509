#pragma once

namespace Engine {
class Object;
class SceneObject;
}  // namespace Engine

namespace Ostrello {

/// Something that spawns copies of a template object.
class ISpawner {
public:
    virtual ~ISpawner() = default;
    /// Spawns copies of `templateObject` from now on, and one now.
    virtual void Spawn(Engine::SceneObject* templateObject) = 0;
};

/// Something that follows a context and hears when it changes.
class IContextListener {
public:
    virtual ~IContextListener() = default;
    virtual void ContextChanged(Engine::Object* context) = 0;
};

}  // namespace Ostrello
