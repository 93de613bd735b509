/*
 * Vector, rotation and path arithmetic written as free functions that take their vectors by value
 * and return the result. The three axis angles share ShortestDifference, and ProjectBetweenPoints
 * chains ProjectPoint and ProjectClamp. Only Randomize and Range touch shared state: each draw
 * advances the common generator, so adding or reordering draws changes what later callers get.
 */
#include "foundation/extensions/vector_extensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/vector_math.h"
#include "engine/shared_random.h"

namespace Ostrello::ExtensionMethods {
namespace {

constexpr float Degrees = 57.29578f;
const Engine::Vector3 Up{0, 1, 0};
const Engine::Vector3 Forward{0, 0, 1};

/// The shortest way from angle `from` to angle `to`, in (-180, 180].
float ShortestDifference(float from, float to) {
    // fmod keeps the sign of its first operand and stays within 360 either way, so one correction
    // is enough. From 170 to -170 the raw difference is -340, which becomes 20; exactly -180
    // becomes 180.
    float difference = std::fmod(to - from, 360.0f);
    if (difference > 180) difference -= 360;
    if (difference <= -180) difference += 360;
    return difference;
}

}  // namespace

Engine::Vector3 Randomize(Engine::Vector3 v, float amount) {
    const float share = std::clamp(amount, 0.0f, 1.0f);
    Engine::Random& random = Engine::SharedRandom();
    // Component 10 with a share of 0.2 is drawn between 8 and 12, and a zero component stays zero.
    for (int i = 0; i < 3; ++i) v[i] = random.Range(v[i] - (share * v[i]), v[i] + (share * v[i]));
    return v;
}

float SignedAngle(Engine::Vector3 v, Engine::Vector3 other) {
    const float angle = Engine::VectorMath::Angle(other, v);
    // With v along +x and other along +z, up × v is -z, the dot product is -1 and the result is
    // -90. Parallel and opposite vectors give a dot product of 0 and keep the positive sign.
    return glm::dot(other, glm::cross(Up, v)) < 0 ? -angle : angle;
}

float SignedXAngle(Engine::Quaternion q, Engine::Quaternion other) {
    const Engine::Vector3 a = q * Forward, b = other * Forward;
    // Each atan2 lies within 180 degrees either way, so their plain difference can reach 360 and
    // has to be wrapped. The result runs from q to other, so swapping them flips the sign, except
    // at 180.
    return ShortestDifference(std::atan2(a.z, a.y) * Degrees, std::atan2(b.z, b.y) * Degrees);
}

float SignedYAngle(Engine::Quaternion q, Engine::Quaternion other) {
    const Engine::Vector3 a = q * Forward, b = other * Forward;
    return ShortestDifference(std::atan2(a.z, a.x) * Degrees, std::atan2(b.z, b.x) * Degrees);
}

float SignedZAngle(Engine::Quaternion q, Engine::Quaternion other) {
    // Up is used here because a turn about z leaves forward where it is and would not show.
    const Engine::Vector3 a = q * Up, b = other * Up;
    return ShortestDifference(std::atan2(a.y, a.x) * Degrees, std::atan2(b.y, b.x) * Degrees);
}

Engine::Vector3 Clamp(Engine::Vector3 v, Engine::Vector3 min, Engine::Vector3 max) {
    // Each min must not exceed its max, as std::clamp is undefined otherwise; the same holds for
    // the single-axis versions.
    return {std::clamp(v.x, min.x, max.x), std::clamp(v.y, min.y, max.y), std::clamp(v.z, min.z, max.z)};
}

Engine::Vector3 ClampX(Engine::Vector3 v, float min, float max) {
    v.x = std::clamp(v.x, min, max);
    return v;
}

Engine::Vector3 ClampY(Engine::Vector3 v, float min, float max) {
    v.y = std::clamp(v.y, min, max);
    return v;
}

Engine::Vector3 ClampZ(Engine::Vector3 v, float min, float max) {
    v.z = std::clamp(v.z, min, max);
    return v;
}

bool IsInRange(Engine::Vector3 v, Engine::Vector3 min, Engine::Vector3 max) {
    // A value on a bound is outside, so a vector just returned by Clamp can still fail this test.
    return glm::all(glm::greaterThan(v, min)) && glm::all(glm::lessThan(v, max));
}

bool EqualsVector(Engine::Vector3 v, Engine::Vector3 other, float tolerance) {
    // A tolerance of 0 makes even identical vectors unequal.
    return glm::all(glm::lessThan(glm::abs(v - other), Engine::Vector3(tolerance)));
}

float Range(Engine::Vector2 range) { return Engine::SharedRandom().Range(range.x, range.y); }

Engine::Vector3 Round(Engine::Vector3 v, float precision) {
    // Precision must not be zero. With 0.5, 1.3 scales to 2.6, floors to 2 and gives 1.0, while
    // -1.3 gives -1.5.
    const float steps = 1 / precision;
    return glm::floor(v * steps) / steps;
}

Engine::Vector3 MidPoint(std::span<const Engine::Vector3> points) {
    Engine::Vector3 sum{0, 0, 0};
    for (const Engine::Vector3& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

float GetDistance(std::span<const Engine::Vector3> path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::length(path[i] - path[i - 1]);
    return length;
}

Engine::Vector3 ProjectPoint(Engine::Vector3 point, Engine::Vector3 start, Engine::Vector3 end) {
    const Engine::Vector3 line = end - start;
    const float lengthSquared = glm::dot(line, line);
    // The guard avoids dividing by almost zero. It tests the squared length, so ends closer than
    // about 0.00035 count as one point.
    if (lengthSquared < std::numeric_limits<float>::epsilon()) return start;
    return start + (line * (glm::dot(point - start, line) / lengthSquared));
}

Engine::Vector3 ProjectClamp(Engine::Vector3 point, Engine::Vector3 start, Engine::Vector3 end) {
    const float toStart = glm::dot(point - start, point - start);
    const float toEnd = glm::dot(point - end, point - end);
    const float length = glm::dot(end - start, end - start);
    // All three values are squared lengths, which compare like the lengths themselves. For a
    // segment from 0 to 10 and a point at 12, 144 exceeds 100 and the end is returned. A point off
    // the line may come back unchanged, hence the projection first in ProjectBetweenPoints.
    if (toStart > length || toEnd > length) return toStart > toEnd ? end : start;
    return point;
}

Engine::Vector3 ProjectBetweenPoints(Engine::Vector3 point, Engine::Vector3 start, Engine::Vector3 end) {
    return ProjectClamp(ProjectPoint(point, start, end), start, end);
}

}  // namespace Ostrello::ExtensionMethods
