#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

/// How deeply the arrays and objects of JSON text nest, found without parsing it, so that hostile text
/// is refused before a parser or a writer recurses through it.
std::size_t JsonNestingDepth(std::string_view text);

/// The deepest nesting that backend answers and requests may have.
constexpr std::size_t MaxCloudJsonDepth = 64;

}  // namespace Engine
