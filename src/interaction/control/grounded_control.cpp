/*
 * Merges several contact check points into one answer. OnCreated resolves contactObjects into
 * checkPoints, and the queries read only that list, so later edits to contactObjects do not reach
 * them.
 */
#include "interaction/control/grounded_control.h"

#include <algorithm>

#include "foundation/extensions/interface_extensions.h"

namespace Ostrello::Control {

void GroundedControl::Describe(Engine::TypeBuilder<GroundedControl>& type) {
    type.Field("contactObjects", &GroundedControl::contactObjects);
}

void GroundedControl::OnCreated() {
    // The length is kept, so an object that does not resolve leaves an empty slot.
    const std::vector<IContactControl*> found = ExtensionMethods::Validate<IContactControl>(contactObjects);
    checkPoints.assign(found.begin(), found.end());
}

bool GroundedControl::Contacting() const {
    return std::any_of(checkPoints.begin(), checkPoints.end(),
                       [](const auto& point) { return point && point->Contacting(); });
}

bool GroundedControl::ContactedAll() const {
    // An empty slot counts as not touching and makes the whole answer false.
    return std::all_of(checkPoints.begin(), checkPoints.end(),
                       [](const auto& point) { return point && point->Contacting(); });
}

Engine::Vector3 GroundedControl::ContactPoint() const {
    // Only the first slot is asked, whichever point is touching.
    IContactControl* first = checkPoints.empty() ? nullptr : checkPoints.front().Get();
    return first ? first->ContactPoint() : Engine::Vector3(0);
}

Engine::Collider* GroundedControl::Contact() const {
    IContactControl* first = checkPoints.empty() ? nullptr : checkPoints.front().Get();
    return first ? first->Contact() : nullptr;
}

}  // namespace Ostrello::Control
