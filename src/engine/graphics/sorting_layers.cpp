/*
 * Turns sorting layer names into indices and back, using the first SortingLayers asset found in
 * content. Both directions go through RunList(), which keeps its answer in the current World's run
 * statics.
 */
#include "engine/graphics/sorting_layers.h"

#include "engine/application.h"
#include "engine/content/content_library.h"
#include "engine/scene/world.h"

namespace Engine {

void SortingLayers::Describe(TypeBuilder<SortingLayers>& type) {
    type.Field("layers", &SortingLayers::layers);
}

namespace {
// The run's list, looked up in content once.
struct SortingLayerList {
    bool lookedUp = false;
    Ref<SortingLayers> list;
};
}  // namespace

const SortingLayers* SortingLayers::RunList() {
    auto& cache = World::Current().RunStatic<SortingLayerList>();
    if (!cache.lookedUp) {
        // Set before the search, so that finding nothing is remembered too and later calls do not
        // search again.
        cache.lookedUp = true;
        if (Application* app = Application::CurrentOrNull()) {
            auto all = app->Content().All<SortingLayers>();
            if (!all.empty()) cache.list = all.front();
        }
    }
    return cache.list.Get();
}

// With layers "Default" and "Front", "Front" gives 1. An unknown name gives 0, and a repeated name
// gives its first index.
int SortingLayers::IdOf(std::string_view name) {
    const SortingLayers* list = RunList();
    if (!list) return 0;
    for (std::size_t i = 0; i < list->layers.size(); ++i)
        if (list->layers[i] == name) return static_cast<int>(i);
    return 0;
}

std::string SortingLayers::NameOf(int id) {
    const SortingLayers* list = RunList();
    if (!list) return id == 0 ? "Default" : "";
    if (id < 0 || id >= static_cast<int>(list->layers.size())) return {};
    return list->layers[static_cast<std::size_t>(id)];
}

}  // namespace Engine
