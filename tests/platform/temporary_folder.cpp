/*
 * Gives a test a folder of its own, made on construction and removed on destruction, and reads and
 * writes whole files as raw bytes.
 */
#include "platform/temporary_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ambergrove-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable, nul-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = name.data();
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // Restores the owner's rights in case a test took them away, which could block the removal.
    // Errors are ignored, as a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 error);
    std::filesystem::remove_all(path_, error);
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void WriteWhole(const std::filesystem::path& file, const std::string& contents) {
    std::ofstream(file, std::ios::binary) << contents;
}

}  // namespace Testing
