#pragma once

#include "engine/object/type_builder.h"

namespace Engine {
class MeshRenderer;
}

namespace Ostrello {

/// A sorting layer stored by its id, its place in the run's list of sorting layers.
struct SortingSetLayer {
    static void Describe(Engine::TypeBuilder<SortingSetLayer>& type);

    /// Gives `renderer` this sorting layer; an id outside the list leaves it as it is.
    void Set(Engine::MeshRenderer& renderer) const;

    int id = 0;
};

}  // namespace Ostrello
