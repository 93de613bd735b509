#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "engine/content/content_library.h"

namespace Testing {

/// Every file of the given folders of the content folder `content`, under its content path.
inline Engine::ContentFiles ShippedContent(const std::filesystem::path& content,
                                           std::initializer_list<const char*> folders) {
    Engine::ContentFiles files;
    for (const char* folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << file.rdbuf();
            files[std::filesystem::relative(entry.path(), content).generic_string()] = bytes.str();
        }
    }
    return files;
}

}  // namespace Testing
