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

    std::vector<std::string> layers{"Default"};
};

}  // namespace Engine
