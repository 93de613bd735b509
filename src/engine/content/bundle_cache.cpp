#include "engine/content/bundle_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::string_view Extension = ".bundle";
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t HashDigits = 16;

// Stored format: cached file names are this hash of the address (64-bit FNV-1a) in hex. Changing it
// orphans every cached file.
std::string AddressHash(std::string_view address) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (char c : address) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return fmt::format("{:016x}", hash);
}

// A file of ours is "HASH-VERSION.bundle", or that followed by ".tmp" while it is written.
struct CachedName {
    std::string hash;
    std::uint32_t version = 0;
    bool temporary = false;
};

std::optional<CachedName> ParseName(std::string_view name) {
    CachedName parsed;
    if (name.ends_with(TemporarySuffix)) {
        parsed.temporary = true;
        name.remove_suffix(TemporarySuffix.size());
    }
    if (!name.ends_with(Extension) || name.size() < HashDigits + 2 + Extension.size() ||
        name[HashDigits] != '-') {
        return std::nullopt;
    }
    parsed.hash = std::string(name.substr(0, HashDigits));
    if (parsed.hash.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    std::string_view digits = name.substr(HashDigits + 1, name.size() - HashDigits - 1 - Extension.size());
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed.version);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return parsed;
}

BundleError SystemError(const std::string& what) { return BundleError(what + ": " + std::strerror(errno)); }

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw SystemError("cannot write " + path);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Each removal is on its own: a file that cannot be removed now is tried again next time.
void RemoveIf(const std::filesystem::path& folder, const auto& predicate) {
    std::error_code error;
    std::vector<std::filesystem::path> doomed;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        auto name = ParseName(item.path().filename().string());
        if (name && predicate(*name)) doomed.push_back(item.path());
    }
    for (const auto& path : doomed) std::filesystem::remove(path, error);
}

}  // namespace

std::filesystem::path BundleCache::FileFor(std::string_view address, std::uint32_t version) const {
    return folder_ / fmt::format("{}-{}{}", AddressHash(address), version, Extension);
}

std::optional<std::filesystem::path> BundleCache::Get(std::string_view address, std::uint32_t version) const {
    std::filesystem::path path = FileFor(address, version);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

std::filesystem::path BundleCache::Put(std::string_view address, std::uint32_t version,
                                       std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) throw BundleError("cannot create " + folder_.string() + ": " + error.message());
    std::filesystem::path path = FileFor(address, version);
    std::string temporary = path.string() + std::string(TemporarySuffix);

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw SystemError("cannot create " + temporary);
    try {
        WriteAll(fd, bytes, temporary);
        if (::fsync(fd) != 0) throw SystemError("cannot flush " + temporary);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        BundleError failure = SystemError("cannot store " + path.string());
        ::unlink(temporary.c_str());
        throw failure;
    }
    // The rename itself lasts only once the folder is flushed.
    int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return path;
}

void BundleCache::Remove(std::string_view address, std::uint32_t version) {
    std::error_code error;
    std::filesystem::remove(FileFor(address, version), error);
}

void BundleCache::RemoveOlderVersions(std::string_view address, std::uint32_t version) {
    std::string hash = AddressHash(address);
    RemoveIf(folder_, [&](const CachedName& name) { return name.hash == hash && name.version < version; });
}

void BundleCache::Clear() {
    RemoveIf(folder_, [](const CachedName&) { return true; });
}

}  // namespace Engine
