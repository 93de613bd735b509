#pragma once

#include <string>

#include "base/rect.h"
#include "engine/graphics/immediate_gui.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Ostrello {

/// Shows the frame rate in the screen's top-left corner, measured a few times a second, or "Pause"
/// while the game runs at any other speed than its own.
class FPSCounter : public Engine::Component, public Engine::IGuiPainter {
public:
    static void Describe(Engine::TypeBuilder<FPSCounter>& type);

    Engine::Rect rect{5, 5, 200, 50};  // screen pixels from the top-left
    Engine::GuiStyle myStyle;
    std::string label;
    float count = 0;

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnGui(Engine::ImmediateGui& gui) override;

private:
    Engine::Routine Measure();

    int depth_ = 0;
};

}  // namespace Ostrello
