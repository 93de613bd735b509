#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace Engine {

/// The names of the sorting layers, back to front; content has one such asset. A renderer on an
/// unknown layer sorts with the first.
class SortingLayers : public Asset {
public:
    static void Describe(TypeBuilder<SortingLayers>& type);
    /// The index of `name` in the run's list ("Default" alone when content has none).
    static int IdOf(std::string_view name);
    /// The name at `id` in the run's list; empty for an id outside it.
    static std::string NameOf(int id);

    std::vector<std::string> layers{"Default"};

private:
    /// The run's list, looked up in content once; null when content has none.
    static const SortingLayers* RunList();
};

}  // namespace Engine
