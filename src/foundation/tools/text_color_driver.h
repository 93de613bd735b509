#pragma once

#include "base/color.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class TextMesh;
}

/// Drives the colour of its object's text mesh from `color`, so that animating `color` recolours it.
class TextColorDriver : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TextColorDriver>& type);

    Engine::Color color = Engine::Color::White;
    Engine::Ref<Engine::TextMesh> textMesh;

protected:
    /// Finds the text mesh and takes its present colour; an object without one is a logged failure.
    void OnCreated() override;
    void OnFrame() override;
};
