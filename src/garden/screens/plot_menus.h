#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class SceneObject;
}  // namespace Engine
namespace Ostrello {
class ContextManager;
}  // namespace Ostrello

/// The garden's plot menu: start and recycle for a planted plot, plant for an empty one.
class StartMenuController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StartMenuController>& type);

    /// Follows the selected plot; nothing without one.
    void CheckContext();
    /// The menu of an empty plot.
    void ResetMenu();

    Engine::Ref<Ostrello::ContextManager> levelContext;
    Engine::Ref<Engine::SceneObject> startButton;
    Engine::Ref<Engine::SceneObject> plantButton;
    Engine::Ref<Engine::SceneObject> recycleButton;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void Show(bool planted);
};

/// The arrows between plots, each hidden at its end of the row.
class NavMenuController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NavMenuController>& type);

    void CheckLevel();

    Engine::Ref<Ostrello::ContextManager> levelContext;
    Engine::Ref<Engine::SceneObject> leftButton;
    Engine::Ref<Engine::SceneObject> rightButton;

protected:
    void OnCreated() override;
};
