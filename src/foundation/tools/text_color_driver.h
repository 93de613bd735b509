#pragma once

#include "base/color.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}

/// Drives the colour of its object's text from `color`, so that animating `color` recolours it.
/// Text placed in the world is a text on a world canvas.
class TextColorDriver : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TextColorDriver>& type);

    Engine::Color color = Engine::Color::White;
    Engine::Ref<Engine::Text> textMesh;

protected:
    /// Finds the text and takes its present colour; an object without one is a logged failure.
    void OnCreated() override;
    void OnFrame() override;
};
