#pragma once

#include "base/maths.h"

namespace Engine {

/// Maps the box from (left, bottom, -near) to (right, top, -far) onto GL's clip space; y points up.
Matrix4 OrthographicProjection(float left, float right, float bottom, float top, float near = -1.0f,
                               float far = 1.0f);
/// `verticalFov` in radians; `aspect` is width over height.
Matrix4 PerspectiveProjection(float verticalFov, float aspect, float near, float far);

}  // namespace Engine
