#include "base/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Engine::Gzip {
namespace {

// Window bits of 15 plus 16 ask zlib for the gzip wrapper instead of its own.
constexpr int GzipWindowBits = 15 + 16;
constexpr std::size_t Chunk = 64 * 1024;

// zlib counts in unsigned int; larger spans are fed in pieces.
uInt Piece(std::size_t size) { return static_cast<uInt>(std::min<std::size_t>(size, UINT_MAX)); }

}  // namespace

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::runtime_error("gzip: cannot start compressing");
    std::vector<std::uint8_t> out;
    std::size_t consumed = 0;
    int result = Z_OK;
    do {
        if (stream.avail_in == 0 && consumed < data.size()) {
            stream.next_in = const_cast<Bytef*>(data.data() + consumed);
            stream.avail_in = Piece(data.size() - consumed);
            consumed += stream.avail_in;
        }
        std::size_t used = out.size();
        out.resize(used + Chunk);
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(Chunk);
        result = deflate(&stream, consumed == data.size() && stream.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
        out.resize(used + Chunk - stream.avail_out);
    } while (result != Z_STREAM_END && (result == Z_OK || result == Z_BUF_ERROR));
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("gzip: compressing failed");
    return out;
}

std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> data, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::size_t consumed = 0;
    bool ok = !data.empty();
    while (ok) {
        if (stream.avail_in == 0 && consumed < data.size()) {
            stream.next_in = const_cast<Bytef*>(data.data() + consumed);
            stream.avail_in = Piece(data.size() - consumed);
            consumed += stream.avail_in;
        }
        // One byte beyond the limit is room enough to tell that the data would exceed it.
        std::size_t room = std::min(Chunk, maxSize + 1 - out.size());
        std::size_t used = out.size();
        out.resize(used + room);
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(room);
        int result = inflate(&stream, Z_NO_FLUSH);
        out.resize(used + room - stream.avail_out);
        if (out.size() > maxSize) {
            ok = false;
        } else if (result == Z_STREAM_END) {
            if (stream.avail_in == 0 && consumed == data.size()) break;
            // Another member follows.
            ok = inflateReset(&stream) == Z_OK;
        } else {
            // Z_BUF_ERROR here means the input ended inside a member: there is always room for output.
            ok = result == Z_OK;
        }
    }
    inflateEnd(&stream);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace Engine::Gzip
