#include "foundation/gameplay/sorting_set_layer.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sorting_layers.h"

namespace Ostrello {

void SortingSetLayer::Describe(Engine::TypeBuilder<SortingSetLayer>& type) {
    type.Field("id", &SortingSetLayer::id);
}

void SortingSetLayer::Set(Engine::MeshRenderer& renderer) const {
    const std::string name = Engine::SortingLayers::NameOf(id);
    if (!name.empty()) renderer.sortingLayerName = name;
}

}  // namespace Ostrello
