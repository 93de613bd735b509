/*
 * Activates the object's direct children by index, rereading the child count before each step.
 */
#include "foundation/tools/refresh.h"

namespace Ostrello {

void Refresh::Describe(Engine::TypeBuilder<Refresh>&) {}

void Refresh::OnEnabled() {
    Engine::SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) object.Child(i).SetActive(true);
}

}  // namespace Ostrello
