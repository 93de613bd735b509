#include "base/rotation.h"

#include <algorithm>
#include <cmath>

#include "base/mathf.h"

namespace Engine {
namespace {

constexpr float MinimumLength = 1e-5f;

float WrapDegrees(float degrees) {
    float wrapped = Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

namespace Rotation {

Quaternion AngleAxis(float degrees, Vector3 axis) {
    float length = glm::length(axis);
    if (length < MinimumLength) return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / length);
}

Quaternion Euler(Vector3 degrees) {
    // A turn of no degrees is exactly no turn, and most turns here are about one axis (a particle's
    // or a sprite's in its plane), so such parts are left out of the product; what is left gives
    // the same values.
    Quaternion turn(1.0f, 0.0f, 0.0f, 0.0f);
    bool turned = false;
    auto then = [&](float angle, Vector3 axis) {
        if (angle == 0) return;
        const Quaternion part = AngleAxis(angle, axis);
        turn = turned ? turn * part : part;
        turned = true;
    };
    then(degrees.y, {0, 1, 0});
    then(degrees.x, {1, 0, 0});
    then(degrees.z, {0, 0, 1});
    return turn;
}

Vector3 EulerAngles(Quaternion rotation) {
    // For R = Ry * Rx * Rz the third column is (sy cx, -sx, cy cx) and the second row starts
    // (cx sz, cx cz); glm indexes matrices as [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(sinX) < 0.999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: y and z turn about the same axis, so all of the turn is given to y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg),
            WrapDegrees(z * Mathf::Rad2Deg)};
}

float ZAngle(Quaternion rotation) { return EulerAngles(rotation).z; }

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    float fromLength = glm::length(from);
    float toLength = glm::length(to);
    if (fromLength < MinimumLength || toLength < MinimumLength) return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    Vector3 a = from / fromLength;
    Vector3 b = to / toLength;
    float cosine = glm::dot(a, b);
    if (cosine < -0.999999f) {
        // Opposite directions: any axis at right angles to `a` does.
        Vector3 axis = glm::cross(Vector3(1, 0, 0), a);
        if (glm::length(axis) < MinimumLength) axis = glm::cross(Vector3(0, 1, 0), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 axis = glm::cross(a, b);
    return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    float length = glm::length(forward);
    if (length < MinimumLength) return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    Vector3 z = forward / length;
    Vector3 x = glm::cross(up, z);
    float xLength = glm::length(x);
    if (xLength < MinimumLength) return FromToRotation({0, 0, 1}, z);
    x /= xLength;
    Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

Quaternion Inverse(Quaternion rotation) { return glm::inverse(rotation); }

}  // namespace Rotation
}  // namespace Engine
