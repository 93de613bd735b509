#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Ostrello {

/// Thrown by the creation hook of a second instance of a singleton type; making it logs the error.
class DuplicateSingletonException : public std::runtime_error {
public:
    DuplicateSingletonException(const std::string& typeName, const Engine::SceneObject& duplicate);
};

namespace Detail {
/// A C++ type's name with namespaces joined by dots ("Ostrello.ApplicationManager").
std::string FullTypeName(const std::type_info& type);
void LogAccessWhileQuitting(const std::string& typeName);
void LogCreatedPersistent(const std::string& typeName);
}  // namespace Detail

/// The one-instance component base: the first instance registers itself, a second is removed
/// with an error, and `Instance` finds or creates one. The state lives in the run.
template <class T>
class Singleton : public Engine::Component {
public:
    using DuplicateSingletonException = Ostrello::DuplicateSingletonException;

    /// None while the application quits; else the registered instance, else an active one of the
    /// loaded scenes, else one made on a new object that survives scene loads.
    static T* Instance();
    /// The registered instance, else an active one of the loaded scenes; none is made, so code
    /// that only reads a singleton can do without one.
    static T* Existing();
    /// Whether the application has begun quitting, as a live instance of T saw it.
    static bool Quiting() { return State().applicationQuiting; }

protected:
    /// Registers this instance, or removes this component and throws when another is registered.
    void OnCreated() override;
    void OnQuitting() override { State().applicationQuiting = true; }

private:
    struct RunState {
        bool applicationQuiting = false;
        Engine::Ref<T> localInstance;
    };
    static RunState& State() { return Engine::World::Current().RunStatic<RunState>(); }
};

template <class T>
T* Singleton<T>::Instance() {
    RunState& state = State();
    if (state.applicationQuiting) {
        Detail::LogAccessWhileQuitting(Detail::FullTypeName(typeid(T)));
        return nullptr;
    }
    if (!Existing()) {
        Engine::World& world = Engine::World::Current();
        const std::string name = Detail::FullTypeName(typeid(T));
        Engine::SceneObject& object = world.KeptScene().CreateObject(name);
        state.localInstance = &object.AddComponent<T>();
        Detail::LogCreatedPersistent(name);
    }
    return state.localInstance.Get();
}

template <class T>
T* Singleton<T>::Existing() {
    RunState& state = State();
    if (!state.localInstance) {
        for (T* found : Engine::World::Current().FindObjectsOfType<T>()) {
            if (found->Enabled()) {
                state.localInstance = found;
                break;
            }
        }
    }
    return state.localInstance.Get();
}

template <class T>
void Singleton<T>::OnCreated() {
    RunState& state = State();
    if (state.localInstance && state.localInstance.Get() != this) {
        Engine::World::Current().Destroy(*this);
        throw DuplicateSingletonException(Detail::FullTypeName(typeid(T)), GetSceneObject());
    }
    state.localInstance = static_cast<T*>(this);
}

}  // namespace Ostrello
