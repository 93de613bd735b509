/*
 * Describes the one stored field of a scene reference, its name.
 */
#include "services/scenes/scene_field.h"

namespace Ostrello {

void SceneField::Describe(Engine::TypeBuilder<SceneField>& type) {
    type.Field("sceneName", &SceneField::sceneName);
}

}  // namespace Ostrello
