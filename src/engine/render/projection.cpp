/*
 * Builds projection matrices by handing the arguments to glm unchanged.
 */
#include "engine/render/projection.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

// Opposite planes must differ, since glm divides by their distances.
Matrix4 OrthographicProjection(float left, float right, float bottom, float top, float near, float far) {
    return glm::ortho(left, right, bottom, top, near, far);
}

Matrix4 PerspectiveProjection(float verticalFov, float aspect, float near, float far) {
    return glm::perspective(verticalFov, aspect, near, far);
}

}  // namespace Engine
