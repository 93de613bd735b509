#pragma once

#include "engine/graphics/renderer.h"
#include "engine/object/type_builder.h"

namespace Ostrello {

/// A sorting layer chosen by its id, its place in the run's list of sorting layers.
struct SortingSetLayer {
    static void Describe(Engine::TypeBuilder<SortingSetLayer>& type);

    /// Gives `renderer` this sorting layer; an id outside the list leaves it as it is.
    void Set(Engine::Renderer& renderer) const;

    int id = 0;
};

}  // namespace Ostrello
