/*
 * Holds a bounded score; adding, setting and resetting all pass through Assign, which clamps and
 * then raises the change event.
 */
#include "foundation/gameplay/points.h"

#include <algorithm>

namespace Ostrello {

void Points::Describe(Engine::TypeBuilder<Points>& type) {
    type.Field("defaultValue", &Points::defaultValue)
        .Field("maxValue", &Points::maxValue)
        .Method("AddPoints", &Points::AddPoints)
        .Method("SetPoints", &Points::SetPoints)
        .Method("Reset", &Points::Reset);
}

void Points::Assign(std::int64_t points) {
    const std::int64_t limit = maxValue;
    // Working in 64 bits lets a sum pass the 32-bit range before it is cut back to the limit.
    value_ = static_cast<std::int32_t>(std::clamp(points, -limit, limit));
    onPointsChanged_.Raise();
}

void Points::AddPoints(std::int32_t points) { Assign(std::int64_t{value_} + points); }

void Points::SetPoints(std::int32_t points) { Assign(points); }

}  // namespace Ostrello
