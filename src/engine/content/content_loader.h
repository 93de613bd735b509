#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_library.h"

namespace YAML {
class Node;
}

namespace Engine {

class Component;
class Object;
class Scene;
class TypeInfo;
class SceneObject;

/// Reads content files into a library: data assets in two passes (make every object, then fill in
/// the fields), templates on demand so that they may be placed in each other, and scenes.
class ContentLoader {
public:
    explicit ContentLoader(ContentLibrary& library);
    ~ContentLoader();
    ContentLoader(const ContentLoader&) = delete;
    ContentLoader& operator=(const ContentLoader&) = delete;

    void Load(const ContentFiles& files);
    /// Builds a scene file's roots into `scene`, dormant; with no scene, only checks the file.
    bool BuildScene(const std::string& file, const std::string& text, Scene* scene);

private:
    struct PendingAsset;
    struct TemplateFile;
    struct Tree;

    void Report(const std::string& file, int line, const std::string& what);
    void AddFile(const std::string& path, const std::string& bytes);
    void MakeAsset(PendingAsset& pending);
    /// A data asset written inside `pending`'s file, named after the file and a count.
    Asset* MakeEmbeddedAsset(PendingAsset& pending, const YAML::Node& entry, int depth);
    /// Reads `fields` into `asset`, a data asset of `pending`'s file.
    void ReadAssetFields(PendingAsset& pending, Asset& asset, const YAML::Node& fields, int depth);
    /// The class of a {Class: fields} entry, when it is a `base` that content can make.
    const TypeInfo* ClassOf(const YAML::Node& entry, const TypeInfo& base, const std::string& file,
                            const std::string& kind);
    void ReadBuildList(const std::string& file, const std::string& text);
    SceneObject* CompleteTemplate(const std::string& path, const std::string& file, int line, int depth);
    std::unique_ptr<SceneObject> BuildObject(const YAML::Node& node, Tree& tree, int depth);
    void BuildComponents(const YAML::Node& list, SceneObject& object, bool placed, Tree& tree);
    void ApplyFields(Tree& tree);
    Object* Resolve(std::string_view path, const std::string& file, int line, const Tree* tree,
                    SceneObject* holder);

    static void AttachChild(SceneObject& parent, std::unique_ptr<SceneObject> child);
    static void AddRoot(Scene& scene, std::unique_ptr<SceneObject> root);

    ContentLibrary& library_;
    std::vector<std::unique_ptr<PendingAsset>> pendingAssets_;
    std::map<std::string, std::unique_ptr<TemplateFile>, std::less<>> templateFiles_;
    std::vector<std::string> newScenes_;
    std::vector<Asset*> loaded_;  // this load's assets, in load order
};

}  // namespace Engine
