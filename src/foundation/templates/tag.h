#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/object/ref.h"
#include "engine/scene/scene_object.h"

namespace Ostrello {

class TemplateConnection;

/// A small operation that dresses a connection's template object once content is ready.
class Tag : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<Tag>& type);

    /// What the tag does to the object.
    virtual void Run(TemplateConnection& connection, Engine::SceneObject& object) = 0;
    /// `Run` when enabled.
    void RunTag(TemplateConnection& connection, Engine::SceneObject& object);
    /// Sets the owner and names the tag after its class.
    void Initialize(TemplateConnection* newOwner);

    Engine::Ref<TemplateConnection> owner;
    bool enabled = true;

protected:
    /// The object's first T, or false with an error naming both classes.
    template <class T>
    bool GetComponent(Engine::SceneObject& object, T*& component) {
        component = object.GetComponent<T>();
        if (!component) LogMissing(Engine::Detail::Demangle(typeid(T).name()));
        return component != nullptr;
    }

private:
    void LogMissing(const std::string& componentName) const;
};

}  // namespace Ostrello
