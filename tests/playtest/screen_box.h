#pragma once

#include "base/maths.h"

namespace Engine {
class SceneObject;
}

namespace Playtest {

/// A rectangle on the screen, in pixels from the bottom left.
struct ScreenBox {
    float left = 0, bottom = 0, right = 0, top = 0;
    Engine::Vector2 Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

/// The object's rectangle on the screen; false for an object that has no rectangle or renderer to
/// place it, or no camera to see it through.
bool ScreenBoxOf(Engine::SceneObject& object, ScreenBox& box);

}  // namespace Playtest
