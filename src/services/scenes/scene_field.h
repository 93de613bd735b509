#pragma once

#include <string>

#include "engine/object/type_builder.h"

namespace Ostrello {

/// A reference to a scene by its name, as builders and filters hold it.
struct SceneField {
    static void Describe(Engine::TypeBuilder<SceneField>& type);

    const std::string& SceneName() const { return sceneName; }
    /// Reads as its scene's name wherever text is expected.
    operator const std::string&() const { return sceneName; }  // NOLINT(google-explicit-constructor)

    std::string sceneName;
};

}  // namespace Ostrello
