/*
 * Builds the device's identity from an id kept in a file, the system's description and two strings
 * from the caller. A well-formed stored id is reused as it is. A missing or damaged one is
 * replaced by a fresh random id, which is written back. Any other read error gives a temporary id
 * without touching the file.
 */
#include "platform/device_identity.h"

#include <sys/random.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <fmt/std.h>

#include "base/log.h"
#include "platform/file_io.h"

namespace Engine {
namespace {

constexpr std::size_t IdBytes = 16;

// Uppercase digits are refused, matching what `RandomId` writes.
bool IsId(std::string_view text) {
    return text.size() == IdBytes * 2 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string RandomId() {
    std::array<unsigned char, IdBytes> bytes{};
    std::size_t got = 0;
    // The system may hand over fewer bytes than asked, so the loop goes on from `got` until all 16
    // are filled.
    while (got < bytes.size()) {
        ssize_t n = ::getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "Cannot read the system's random source");
        }
        got += static_cast<std::size_t>(n);
    }
    std::string id;
    // The zero padding keeps two digits per byte: 10 becomes "0a". Without it the id could fall
    // short of 32 digits and `IsId` would reject it on the next run.
    for (unsigned char byte : bytes) id += fmt::format("{:02x}", byte);
    return id;
}

std::string KeptId(const std::filesystem::path& file) {
    FileResult read = ReadFile(file);
    if (read.Ok()) {
        std::string_view text = read.contents;
        // Takes off just the one newline written below; any further whitespace makes the id count
        // as damaged.
        if (text.ends_with('\n')) text.remove_suffix(1);
        if (IsId(text)) return std::string(text);
        Log::Warning("The device id in {} is damaged; a new one replaces it", file);
    } else if (read.errorCode != ENOENT) {
        // The old id may still be there; a fresh one serves this run and the file is left alone.
        Log::Warning("{}; this run uses a new device id", read.error);
        return RandomId();
    }
    std::string id = RandomId();
    FileResult kept = ReplaceFile(file, id + "\n");
    if (!kept.Ok()) Log::Warning("{}; the device id will be new next run", kept.error);
    return id;
}

std::string OperatingSystem() {
    utsname names{};
    if (::uname(&names) != 0) return "unknown";
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

}  // namespace

DeviceIdentity DeviceIdentity::Load(const std::filesystem::path& dataFolder, std::string applicationId,
                                    std::string version) {
    return {KeptId(dataFolder / FileName), OperatingSystem(), std::move(applicationId), std::move(version)};
}

}  // namespace Engine
