#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Ostrello {

/// What `held` refers to. A display that lacks it cannot go on: the failure names the display's
/// object and `what` it lacks.
template <class T>
T& Required(const Engine::Ref<T>& held, const Engine::Component& display, std::string_view what) {
    T* target = held.Get();
    if (!target) throw std::runtime_error(display.GetSceneObject().Path() + " has no " + std::string(what));
    return *target;
}

}  // namespace Ostrello
