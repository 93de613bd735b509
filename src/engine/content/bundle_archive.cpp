#include "engine/content/bundle_archive.h"

#include <zip.h>

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/content/bundle_info_json.h"

namespace Engine {
namespace {

constexpr std::uint64_t MaxInfoBytes = std::uint64_t{1} << 20;
// Headers and names around the entries; an archive file larger than its entries plus this is refused
// before it is read into memory.
constexpr std::uint64_t ArchiveOverheadBytes = std::uint64_t{16} << 20;

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// libzip shows a NUL in a stored name as a space, so the names are read from the central directory
// here to find it. An archive this walk cannot follow is left to libzip to judge.
std::string StoredNameWithNul(std::string_view bytes) {
    constexpr std::size_t EndRecordBytes = 22;
    constexpr std::size_t MaxCommentBytes = 65535;
    if (bytes.size() < EndRecordBytes) return {};
    std::size_t lowest =
        bytes.size() > EndRecordBytes + MaxCommentBytes ? bytes.size() - EndRecordBytes - MaxCommentBytes : 0;
    std::size_t end = std::string_view::npos;
    for (std::size_t at = bytes.size() - EndRecordBytes;; --at) {
        if (LittleEndian(bytes, at, 4) == 0x06054b50) {
            end = at;
            break;
        }
        if (at == lowest) return {};
    }
    std::uint64_t count = LittleEndian(bytes, end + 10, 2);
    std::uint64_t offset = LittleEndian(bytes, end + 16, 4);
    if (count == 0xFFFF || offset == 0xFFFFFFFF) {
        // Zip64: a locator just before the end record points at the larger record.
        if (end < 20 || LittleEndian(bytes, end - 20, 4) != 0x07064b50) return {};
        std::uint64_t record = LittleEndian(bytes, end - 20 + 8, 8);
        if (bytes.size() < 56 || record > bytes.size() - 56 || LittleEndian(bytes, record, 4) != 0x06064b50)
            return {};
        count = LittleEndian(bytes, record + 32, 8);
        offset = LittleEndian(bytes, record + 48, 8);
    }
    std::uint64_t at = offset;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (at > bytes.size() || bytes.size() - at < 46 || LittleEndian(bytes, at, 4) != 0x02014b50)
            return {};
        std::uint64_t nameBytes = LittleEndian(bytes, at + 28, 2);
        if (bytes.size() - at - 46 < nameBytes) return {};
        std::string_view name = bytes.substr(at + 46, nameBytes);
        if (name.find('\0') != std::string_view::npos) {
            std::string shown;
            for (char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
            return shown;
        }
        at += 46 + nameBytes + LittleEndian(bytes, at + 30, 2) + LittleEndian(bytes, at + 32, 2);
    }
    return {};
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    constexpr zip_uint32_t FileTypeMask = 0170000;
    constexpr zip_uint32_t LinkType = 0120000;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & FileTypeMask) == LinkType;
}

std::string ZipErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

}  // namespace

bool IsSafeContentPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view segment = path.substr(start, slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = slash + 1;
    }
    return true;
}

struct BundleArchive::Zip {
    std::string bytes;  // libzip reads from here; it outlives `archive`
    zip_t* archive = nullptr;
    std::unordered_map<std::string, zip_uint64_t> indices;
    std::unordered_map<std::string, zip_uint64_t> sizes;

    Zip() = default;
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;
    ~Zip() {
        if (archive) zip_discard(archive);
    }

    std::string ReadIndex(const std::string& name, zip_uint64_t index, zip_uint64_t size) const {
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        if (!file) throw BundleError("entry \"" + name + "\": " + zip_strerror(archive));
        std::string data(size, '\0');
        zip_uint64_t got = 0;
        zip_int64_t read = 1;
        while (got < size && read > 0) {
            read = zip_fread(file, data.data() + got, size - got);
            if (read > 0) got += static_cast<zip_uint64_t>(read);
        }
        // Reading past the end checks the checksum, and that the data is no longer than stated.
        char extra = 0;
        if (read >= 0 && got == size) read = zip_fread(file, &extra, 1);
        std::string error = read != 0 ? zip_file_strerror(file) : "";
        zip_fclose(file);
        if (read != 0 || got != size) {
            throw BundleError("entry \"" + name + "\" is corrupt" + (error.empty() ? "" : ": " + error));
        }
        return data;
    }
};

BundleArchive::BundleArchive(std::unique_ptr<Zip> zip) : zip_(std::move(zip)) {}
BundleArchive::BundleArchive(BundleArchive&&) noexcept = default;
BundleArchive& BundleArchive::operator=(BundleArchive&&) noexcept = default;
BundleArchive::~BundleArchive() = default;

BundleArchive BundleArchive::FromMemory(std::string bytes, const BundleLimits& limits) {
    auto zip = std::make_unique<Zip>();
    zip->bytes = std::move(bytes);
    if (std::string name = StoredNameWithNul(zip->bytes); !name.empty()) {
        throw BundleError("entry \"" + name + "\" has a NUL in its name");
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(zip->bytes.data(), zip->bytes.size(), 0, &error);
    if (!source) throw BundleError("cannot read the archive: " + ZipErrorText(&error));
    zip->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip->archive) {
        zip_source_free(source);
        throw BundleError("not a readable archive: " + ZipErrorText(&error));
    }
    zip_error_fini(&error);

    zip_int64_t count = zip_get_num_entries(zip->archive, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        throw BundleError("the archive holds more than " + std::to_string(limits.maxEntries) + " entries");
    }
    BundleArchive bundle(std::move(zip));
    Zip& z = *bundle.zip_;
    std::uint64_t total = 0;
    bool hasInfo = false;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(z.archive, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            throw BundleError("entry " + std::to_string(i) + " cannot be read: " + zip_strerror(z.archive));
        }
        std::string name = stat.name;
        auto refuse = [&name](const std::string& why) {
            return BundleError(fmt::format("entry \"{}\" {}", name, why));
        };
        bool folder = !name.empty() && name.back() == '/';
        if (!IsSafeContentPath(folder ? std::string_view(name).substr(0, name.size() - 1) : name)) {
            throw refuse("is not a relative content path");
        }
        if (IsLink(z.archive, i)) throw refuse("is a link");
        if (folder) continue;
        if (stat.size > limits.maxEntryBytes) {
            throw refuse("unpacks to " + std::to_string(stat.size) + " bytes, more than the limit of " +
                         std::to_string(limits.maxEntryBytes));
        }
        total += stat.size;
        if (total > limits.maxTotalBytes) {
            throw BundleError("the archive unpacks to more than " + std::to_string(limits.maxTotalBytes) +
                              " bytes");
        }
        if (!z.indices.emplace(name, i).second) throw refuse("appears twice");
        z.sizes.emplace(name, stat.size);
        if (name == InfoEntry) {
            hasInfo = true;
        } else {
            bundle.entries_.push_back(name);
        }
    }
    if (!hasInfo) throw BundleError("the archive has no " + std::string(InfoEntry));
    std::string infoName(InfoEntry);
    if (z.sizes[infoName] > MaxInfoBytes) throw BundleError(infoName + " is too large");
    bundle.info_ = ReadBundleInfo(
        nlohmann::json::parse(z.ReadIndex(infoName, z.indices[infoName], z.sizes[infoName]), nullptr, false),
        infoName);
    return bundle;
}

BundleArchive BundleArchive::FromFile(const std::filesystem::path& path, const BundleLimits& limits) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw BundleError("cannot read " + path.string() + ": " + error.message());
    if (size > limits.maxTotalBytes + ArchiveOverheadBytes)
        throw BundleError(path.string() + " is too large");
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        throw BundleError("cannot read " + path.string());
    }
    try {
        return FromMemory(std::move(bytes), limits);
    } catch (const BundleError& e) {
        throw BundleError(path.string() + ": " + e.what());
    }
}

bool BundleArchive::Contains(std::string_view path) const {
    return path != InfoEntry && zip_->indices.contains(std::string(path));
}

std::string BundleArchive::Read(std::string_view path) const {
    std::string name(path);
    auto it = zip_->indices.find(name);
    if (it == zip_->indices.end() || path == InfoEntry) {
        throw BundleError("bundle \"" + info_.name + "\" has no entry \"" + name + "\"");
    }
    return zip_->ReadIndex(name, it->second, zip_->sizes.at(name));
}

}  // namespace Engine
