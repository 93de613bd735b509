#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Ostrello {

/// Fits its rectangle to the part of the screen that notches and rounded corners leave free.
class SafeAreaCanvas : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SafeAreaCanvas>& type);

    /// Anchors the rectangle to the safe area; nothing without a rectangle transform.
    void ApplySafeArea();

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::RectTransform> safeAreaTransform;

protected:
    void OnStarted() override;
};

/// An editing aid for simulated notches; in the running game it removes itself at once.
class SafeAreaDebug : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SafeAreaDebug>&) {}

protected:
    void OnCreated() override;
};

}  // namespace Ostrello
