#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/world.h"

namespace Engine {

class SceneObject;

/// Content files by content path with their extension ("assets/scores/energy.yaml"), as a folder
/// or a downloaded bundle gives them.
using ContentFiles = std::map<std::string, std::string, std::less<>>;

/// Makes an asset from the bytes of a file of a registered kind (a picture, a sound...). It
/// returns null or throws when the bytes are not usable; the library logs that as a content error.
using Importer = std::function<std::unique_ptr<Asset>(std::string_view contentPath, std::string_view bytes)>;

/// Owns every data asset, template and imported file that was loaded, by content path (the path
/// under the content folder, without the extension for YAML files), and builds scenes for the world.
class ContentLibrary final : public SceneSource {
public:
    ContentLibrary();
    ~ContentLibrary() override;
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    /// Files ending in `extension` (".svg") are imported by `importer` from the next load on.
    void AddImporter(std::string extension, Importer importer);

    /// Loads every file under `folder`; false (with an error) when the folder cannot be read.
    bool LoadFolder(const std::filesystem::path& folder);
    /// Loads a set of files; content loaded before stays, and the new content may refer to it.
    void Load(const ContentFiles& files);
    /// Content errors logged so far: by loading, by building scenes and by lookups that found nothing.
    int ErrorCount() const { return errorCount_; }

    /// The asset at `path` when there is one of class T; null, with no error, otherwise.
    template <class T>
    T* Find(std::string_view path) const {
        return dynamic_cast<T*>(FindAsset(path));
    }
    /// The same, with an error logged when there is none.
    template <class T>
    T* Get(std::string_view path) const {
        T* found = Find<T>(path);
        if (!found) ReportMissing(path, TypeRegistry::Of<T>().name);
        return found;
    }
    /// Every loaded asset of class T, in load order.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> result;
        for (const auto& asset : assets_)
            if (T* each = dynamic_cast<T*>(asset.get())) result.push_back(each);
        return result;
    }
    /// The first asset of class T, in load order, whose name (its file's name) is `name`.
    template <class T>
    T* FindByName(std::string_view name) const {
        for (const auto& asset : assets_)
            if (T* each = dynamic_cast<T*>(asset.get()); each && asset->name == name) return each;
        return nullptr;
    }
    Asset* FindAsset(std::string_view path) const;

    /// The dormant root of the template at `path` ("templates/ui/glow"), the prototype that
    /// `Instantiate` copies; null, with an error, when there is none.
    SceneObject* Template(std::string_view path) const;

    int BuildIndexOf(std::string_view sceneName) const override;
    std::string NameAt(int buildIndex) const override;
    bool Populate(std::string_view sceneName, Scene& scene) override;

private:
    friend class ContentLoader;

    struct SceneFile {
        std::string file;  // content path with extension, for errors
        std::string text;
    };

    void ReportMissing(std::string_view path, std::string_view className) const;

    std::vector<std::unique_ptr<Asset>> assets_;  // in load order
    std::unordered_map<std::string, Asset*> assetsByPath_;
    std::unordered_map<std::string, std::unique_ptr<SceneObject>> templates_;
    std::map<std::string, SceneFile, std::less<>> scenes_;  // by scene name
    std::vector<std::string> buildList_;
    std::map<std::string, Importer, std::less<>> importers_;
    mutable int errorCount_ = 0;
};

}  // namespace Engine
