#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Compressing data in the gzip format, for stored objects and downloaded bundles.
namespace Gzip {

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
/// Gives nothing for data that is not gzip, is cut short or damaged (the checksum is verified), or
/// would expand beyond `maxSize` bytes. Members joined one after another decompress as one.
std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> data, std::size_t maxSize);

}  // namespace Gzip
}  // namespace Engine
