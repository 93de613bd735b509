/*
 * Builds zip archives in memory with libzip. BuildBundle writes a JSON description, puts it ahead
 * of the given files and passes the list to BuildZip. BuildZip adds the entries to an archive over
 * a buffer source, closes it so that the bytes are written, then reads the buffer back as a
 * string.
 */
#include "engine/content/zip_builder.h"

#include <zip.h>

#include <stdexcept>

namespace Testing {

std::string BuildZip(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // Closing the archive drops its reference to the source; this extra one keeps the buffer
    // readable afterwards.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error(zip_error_strerror(&error));
    for (const ZipEntry& entry : entries) {
        // The source borrows the entry's bytes, so `entries` must stay unchanged until zip_close
        // has read them.
        zip_source_t* data = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        zip_int64_t index = entry.name.ends_with('/')
                                ? zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_RAW)
                                : zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_RAW);
        // zip_file_add takes over the source when it succeeds; a directory has no use for one, so
        // it is freed here.
        if (entry.name.ends_with('/')) zip_source_free(data);
        if (index < 0) throw std::runtime_error(zip_strerror(archive));
        if (entry.link) {
            // The Unix mode of a symbolic link, 0120000 | 0777. It belongs in the upper 16 bits of
            // the attributes, hence the shift.
            constexpr zip_uint32_t LinkMode = 0120777;
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             LinkMode << 16);
        }
    }
    if (zip_close(archive) != 0) throw std::runtime_error(zip_strerror(archive));
    zip_source_open(target);
    zip_source_seek(target, 0, SEEK_END);
    zip_int64_t size = zip_source_tell(target);
    zip_source_seek(target, 0, SEEK_SET);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

std::string BuildBundle(const std::string& name, std::uint32_t version,
                        const std::vector<std::string>& dependencies, const std::vector<ZipEntry>& files) {
    std::string info =
        R"({"name":")" + name + R"(","version":)" + std::to_string(version) + R"(,"dependencies":[)";
    // Names go in unescaped, so they must hold no quote or backslash. {"a", "b"} gives "a","b".
    for (std::size_t i = 0; i < dependencies.size(); ++i) info += (i ? ",\"" : "\"") + dependencies[i] + "\"";
    info += "]}";
    std::vector<ZipEntry> entries{{"bundle.json", info}};
    entries.insert(entries.end(), files.begin(), files.end());
    return BuildZip(entries);
}

}  // namespace Testing
