#pragma once

#include <string>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "foundation/application/singleton.h"

namespace Ostrello {
class ContextManager;
}

/// The garden's camera: a sideways swipe moves it along the row of plots; after the finger lifts it
/// glides, slows down, and eases to the plot nearest to it, which becomes the selected one.
class CameraHub : public Ostrello::Singleton<CameraHub> {
public:
    static void Describe(Engine::TypeBuilder<CameraHub>& type);
    static constexpr float GLIDE_END_SPEED = 0.1f;

    Engine::Ref<Ostrello::ContextManager> levelContext;
    float snapSpeed = 10;          // per second
    float scrollSpeed = 20;        // world units a second for a unit of the axis
    float floatDecay = 1;          // per second
    Engine::Vector2 bounds{0, 0};  // the smallest and largest world x
    std::string horizontalInput = "Horizontal";
    std::string touchingInput = "Touching";
    float floatSpeed = 0;
    bool floating = false;

protected:
    void OnFrame() override;
};
