/*
 * Keeps loaded content alive and finds it by path, and hands the reading and building to a
 * `ContentLoader` made for each call. A load fills the library's maps; scenes are kept as text and
 * built anew each time the world asks for one. Content errors are counted and logged rather than
 * thrown, so one bad file does not stop the others.
 */
#include "engine/content/content_library.h"

#include "base/log.h"
#include "engine/content/content_loader.h"
#include "engine/scene/scene_object.h"
#include "platform/file_io.h"

namespace Engine {

ContentLibrary::ContentLibrary() = default;

ContentLibrary::~ContentLibrary() {
    // Templates may refer to assets and assets to each other: end the hooks before freeing any.
    templates_.clear();
    // Goes from the newest asset to the oldest, so a hook runs before those of the assets loaded
    // ahead of its own.
    for (auto it = assets_.rbegin(); it != assets_.rend(); ++it) AssetHooks::Unload(**it);
    assets_.clear();
}

// The extension includes its dot and must match exactly. Registering it again replaces the
// importer. YAML files never reach an importer.
void ContentLibrary::AddImporter(std::string extension, Importer importer) {
    importers_[std::move(extension)] = std::move(importer);
}

bool ContentLibrary::LoadFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        ++errorCount_;
        Log::Error("{}: not a content folder", folder.string());
        return false;
    }
    ContentFiles files;
    // The loop also ends when the walk fails, so the error is checked afterwards; in that case
    // nothing is loaded, not even the files already read.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        FileResult read = ReadFile(it->path());
        if (!read.Ok()) {
            ++errorCount_;
            Log::Error("{}: cannot be read", it->path().string());
            continue;
        }
        // Gives the path below the folder with forward slashes on every platform:
        // content/assets/a.yaml under content becomes assets/a.yaml.
        files[it->path().lexically_relative(folder).generic_string()] = std::move(read.contents);
    }
    if (error) {
        ++errorCount_;
        Log::Error("{}: {}", folder.string(), error.message());
        return false;
    }
    Load(files);
    return true;
}

void ContentLibrary::Load(const ContentFiles& files) {
    ContentLoader loader(*this);
    loader.Load(files);
}

Asset* ContentLibrary::FindAsset(std::string_view path) const {
    auto found = assetsByPath_.find(std::string(path));
    return found == assetsByPath_.end() ? nullptr : found->second;
}

void ContentLibrary::ReportMissing(std::string_view path, std::string_view className) const {
    ++errorCount_;
    Log::Error("no {} at '{}'", className, path);
}

SceneObject* ContentLibrary::Template(std::string_view path) const {
    auto found = templates_.find(std::string(path));
    if (found != templates_.end()) return found->second.get();
    ReportMissing(path, "template");
    return nullptr;
}

int ContentLibrary::BuildIndexOf(std::string_view sceneName) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == sceneName) return static_cast<int>(i);
    return -1;
}

// Any index outside the list gives an empty name, including the -1 that `BuildIndexOf` returns for
// an unknown scene.
std::string ContentLibrary::NameAt(int buildIndex) const {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) return {};
    return buildList_[static_cast<std::size_t>(buildIndex)];
}

bool ContentLibrary::Populate(std::string_view sceneName, Scene& scene) {
    auto found = scenes_.find(sceneName);
    if (found == scenes_.end()) return false;
    // This loader holds no template files of its own, so the scene can only place templates that
    // an earlier load finished.
    ContentLoader loader(*this);
    return loader.BuildScene(found->second.file, found->second.text, &scene);
}

}  // namespace Engine
