/*
 * Turns a set of content files into linked assets, templates and scenes inside the library.
 * Loading runs in passes: files are sorted by kind, objects are created, and only then are their
 * fields read, so that references work whatever the file order. Templates are built on demand when
 * something places or refers to them, with a state that catches cycles. Scenes and templates share
 * one tree builder, which queues component fields until the whole tree stands. Problems are
 * reported with file and line, and the load goes on with what is left.
 */
#include "engine/content/content_loader.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "base/log.h"
#include "engine/content/value_reader.h"
#include "engine/scene/cloner.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr std::string_view YamlExtension = ".yaml";
constexpr std::string_view BuildListFile = "scenes/build.yaml";

// A content path names content, never a file: no way up and out of the root, no absolute path.
bool IsContentPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        // One step between slashes; a//b fails on its empty middle step and a/../b on its second.
        std::string_view step = path.substr(0, slash);
        if (step.empty() || step == "." || step == "..") return false;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Includes the dot. A dot in a folder name does not count, so v1.2/readme has no extension.
std::string Extension(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return std::string(path.substr(dot));
}

// Drops the folders and the last extension: assets/scores/energy.yaml gives energy. A leading dot
// does not start an extension, so such a name stays whole rather than becoming empty.
std::string FileName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

template <class F>
void ForEachInTree(SceneObject& object, F&& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachInTree(object.Child(i), visit);
}

}  // namespace

// A data asset's file between its passes. The asset pointer stays null when the class was wrong or
// the path was taken, and the field pass then skips the entry; the library owns the asset itself.
struct ContentLoader::PendingAsset {
    std::string file;
    YAML::Node document;
    Asset* asset = nullptr;
    YAML::Node fields;
    int embedded = 0;  // assets written inside this file so far
};

struct ContentLoader::TemplateFile {
    // Building marks a template that is still on the call stack. Done means the attempt is over,
    // whether or not it succeeded; only a success is also in the library's templates.
    enum class State : std::uint8_t { Waiting, Building, Done };
    std::string file;
    std::string text;
    State state = State::Waiting;
    SceneObject* root = nullptr;  // set as soon as the root exists, for references to it
};

/// One scene object tree being built: its roots, for paths from '/', and the component fields
/// still to read, which wait until the whole tree stands so that they may refer anywhere in it.
struct ContentLoader::Tree {
    // The holder is the object that carries the component, where relative paths in its fields
    // start.
    struct Fields {
        Component* component;
        SceneObject* holder;
        YAML::Node node;
    };
    std::string file;
    std::vector<SceneObject*> roots;
    std::vector<Fields> fields;
    TemplateFile* building = nullptr;  // the template whose root this tree is, if any
};

ContentLoader::ContentLoader(ContentLibrary& library) : library_(library) {}

ContentLoader::~ContentLoader() = default;

// Each report counts as a content error. Line numbers start at 1, and 0 means that no line is
// known, which leaves the number out of the message.
void ContentLoader::Report(const std::string& file, int line, const std::string& what) {
    ++library_.errorCount_;
    if (line > 0)
        Log::Error("{}:{}: {}", file, line, what);
    else
        Log::Error("{}: {}", file, what);
}

// The order of the passes matters: each one relies on what the earlier ones have put into the
// library.
void ContentLoader::Load(const ContentFiles& files) {
    // The files come sorted by path, which is the load order.
    for (const auto& [path, bytes] : files) AddFile(path, bytes);
    // Every file's asset exists before any fields are read, so two assets can refer to each other.
    for (auto& pending : pendingAssets_) MakeAsset(*pending);
    // Building one template may finish others that it uses, so only those still waiting are
    // started here.
    for (auto& [path, templateFile] : templateFiles_)
        if (templateFile->state == TemplateFile::State::Waiting)
            CompleteTemplate(path, templateFile->file, 0, 0);
    for (auto& pending : pendingAssets_)
        if (pending->asset) ReadAssetFields(*pending, *pending->asset, pending->fields, 0);
    // Comes after the scenes are registered, because each name is checked against them. Without a
    // new list, the one from an earlier load stays.
    if (auto buildList = files.find(BuildListFile); buildList != files.end())
        ReadBuildList(buildList->first, buildList->second);
    for (const std::string& name : newScenes_) {
        const ContentLibrary::SceneFile& scene = library_.scenes_.at(name);
        // Builds each new scene once without a world to put it in and throws the result away, so
        // that its errors appear at load time and not first when the scene is opened.
        BuildScene(scene.file, scene.text, nullptr);
    }
    // The hooks run last, when the fields of all assets from this load have been read, including
    // the embedded ones.
    for (Asset* asset : loaded_) AssetHooks::Loaded(*asset);
}

// Sorts one file by its extension and folder. Only imported files are finished here; the other
// kinds are stored for the later passes. Content that is already loaded wins over a newcomer with
// the same path or scene name.
void ContentLoader::AddFile(const std::string& path, const std::string& bytes) {
    if (!IsContentPath(path)) {
        Report(path, 0, "not a content path");
        return;
    }
    std::string extension = Extension(path);
    if (extension != YamlExtension) {
        auto importer = library_.importers_.find(extension);
        if (importer == library_.importers_.end()) return;  // a kind that nothing reads yet
        if (library_.assetsByPath_.contains(path)) {
            Report(path, 0, "loaded twice");
            return;
        }
        std::unique_ptr<Asset> asset;
        try {
            asset = importer->second(path, bytes);
            if (!asset) Report(path, 0, "could not be imported");
        } catch (const std::exception& error) {
            Report(path, 0, std::string("could not be imported: ") + error.what());
        }
        if (!asset) return;
        asset->name = FileName(path);
        AssetHooks::SetContentPath(*asset, path);
        // Imported files keep their extension in the path, so a picture and a data asset can share
        // a name: assets/sun.svg beside assets/sun.
        library_.assetsByPath_[path] = asset.get();
        loaded_.push_back(asset.get());
        library_.assets_.push_back(std::move(asset));
        return;
    }
    std::string contentPath = path.substr(0, path.size() - YamlExtension.size());
    if (path == BuildListFile) return;  // read once the scenes are known
    if (StartsWith(path, "scenes/")) {
        // Subfolders stay part of the name: scenes/caves/one.yaml is the scene caves/one.
        std::string name = contentPath.substr(std::string_view("scenes/").size());
        if (library_.scenes_.contains(name)) {
            Report(path, 0, "a scene named " + name + " is already loaded");
            return;
        }
        library_.scenes_[name] = {path, bytes};
        newScenes_.push_back(name);
        return;
    }
    if (StartsWith(path, "templates/")) {
        if (library_.templates_.contains(contentPath)) {
            Report(path, 0, "loaded twice");
            return;
        }
        auto templateFile = std::make_unique<TemplateFile>();
        templateFile->file = path;
        templateFile->text = bytes;
        templateFiles_[contentPath] = std::move(templateFile);
        return;
    }
    auto pending = std::make_unique<PendingAsset>();
    pending->file = path;
    try {
        pending->document = YAML::Load(bytes);
    } catch (const YAML::Exception& error) {
        // The parser counts lines from zero, reports count from one.
        Report(path, error.mark.line + 1, error.msg);
        return;
    }
    pendingAssets_.push_back(std::move(pending));
}

void ContentLoader::MakeAsset(PendingAsset& pending) {
    const TypeInfo* type = ClassOf(pending.document, TypeRegistry::Of<Asset>(), pending.file, "data asset");
    if (!type) return;
    std::string contentPath = pending.file.substr(0, pending.file.size() - YamlExtension.size());
    if (library_.assetsByPath_.contains(contentPath)) {
        Report(pending.file, 0, "loaded twice");
        return;
    }
    // The cast is valid because `ClassOf` only returns classes that derive from `Asset`.
    std::unique_ptr<Asset> asset(static_cast<Asset*>(type->Create().release()));
    asset->name = FileName(pending.file);
    AssetHooks::SetContentPath(*asset, contentPath);
    pending.asset = asset.get();
    // `ClassOf` has checked that the document is a mapping with a single entry, so its first value
    // holds the fields.
    pending.fields = pending.document.begin()->second;
    library_.assetsByPath_[contentPath] = asset.get();
    loaded_.push_back(asset.get());
    library_.assets_.push_back(std::move(asset));
}

// Serves both a file's main asset and those embedded in it. References resolve without a tree or a
// holder, so a data asset can name other content by its path but not a scene object by a relative
// path or one from '/'.
void ContentLoader::ReadAssetFields(PendingAsset& pending, Asset& asset, const YAML::Node& fields,
                                    int depth) {
    ValueReader reader(
        [&](int line, const std::string& what) { Report(pending.file, line, what); },
        [&](std::string_view path, int line) { return Resolve(path, pending.file, line, nullptr, nullptr); },
        [&](const YAML::Node& entry, int entryDepth) -> Object* {
            return MakeEmbeddedAsset(pending, entry, entryDepth);
        });
    reader.ReadFields(asset.GetType(), static_cast<Object*>(&asset), fields, depth);
}

// Makes an asset written in place inside another asset's fields. It becomes a full library asset
// with a path of its own, and may embed further assets through the same reader.
Asset* ContentLoader::MakeEmbeddedAsset(PendingAsset& pending, const YAML::Node& entry, int depth) {
    const TypeInfo* type = ClassOf(entry, TypeRegistry::Of<Asset>(), pending.file, "data asset");
    if (!type) return nullptr;
    // The counter belongs to the whole file, however deep the nesting: in assets/garden.yaml the
    // first embedded asset is assets/garden#1, and one nested inside it is assets/garden#2.
    const std::string number = std::to_string(++pending.embedded);
    std::unique_ptr<Asset> asset(static_cast<Asset*>(type->Create().release()));
    asset->name = FileName(pending.file) + "#" + number;
    const std::string contentPath = pending.asset->ContentPath() + "#" + number;
    AssetHooks::SetContentPath(*asset, contentPath);
    // The reference is taken before ownership moves to the library; the asset itself stays where
    // it is in memory.
    Asset& made = *asset;
    library_.assetsByPath_[contentPath] = asset.get();
    loaded_.push_back(asset.get());
    library_.assets_.push_back(std::move(asset));
    ReadAssetFields(pending, made, entry.begin()->second, depth);
    return &made;
}

// Checks the form {Class: fields} that assets and components share and returns the class, or null
// after reporting. Callers rely on this check when they read the first entry of the node or cast
// the created object.
const TypeInfo* ContentLoader::ClassOf(const YAML::Node& entry, const TypeInfo& base, const std::string& file,
                                       const std::string& kind) {
    if (!entry.IsMap() || entry.size() != 1) {
        Report(file, ValueReader::LineOf(entry),
               "a " + kind + " is one mapping from its class name to its fields");
        return nullptr;
    }
    const YAML::Node name = entry.begin()->first;
    const TypeInfo* type = TypeRegistry::Find(name.Scalar());
    if (!type) {
        Report(file, ValueReader::LineOf(name), "unknown class '" + name.Scalar() + "'");
        return nullptr;
    }
    // Rejects classes of the wrong family and those without a create function, which cannot be
    // made from content.
    if (!type->IsA(base) || !type->create) {
        Report(file, ValueReader::LineOf(name),
               name.Scalar() + " is not a " + kind + " class that content can make");
        return nullptr;
    }
    return type;
}

void ContentLoader::ReadBuildList(const std::string& file, const std::string& text) {
    YAML::Node list;
    try {
        list = YAML::Load(text);
    } catch (const YAML::Exception& error) {
        Report(file, error.mark.line + 1, error.msg);
        return;
    }
    if (!list.IsSequence()) {
        Report(file, ValueReader::LineOf(list), "the build list is a sequence of scene names");
        return;
    }
    std::vector<std::string> names;
    for (const auto& entry : list) {
        if (!entry.IsScalar() || !library_.scenes_.contains(entry.Scalar())) {
            Report(
                file, ValueReader::LineOf(entry),
                entry.IsScalar() ? "no scene named " + entry.Scalar() : std::string("expected a scene name"));
            // A bad entry is left out and the later ones move up: with menu, an unknown name and
            // garden, garden gets index 1.
            continue;
        }
        names.push_back(entry.Scalar());
    }
    // Replaces the whole list; nothing is merged from an earlier load.
    library_.buildList_ = std::move(names);
}

// Returns the finished template at a path, building it first if needed. The file and line are
// those of the place that asked, for errors about the path; errors inside the template are
// reported against its own file.
SceneObject* ContentLoader::CompleteTemplate(const std::string& path, const std::string& file, int line,
                                             int depth) {
    if (auto done = library_.templates_.find(path); done != library_.templates_.end())
        return done->second.get();
    auto found = templateFiles_.find(path);
    if (found == templateFiles_.end()) {
        Report(file, line, "no template at '" + path + "'");
        return nullptr;
    }
    TemplateFile& templateFile = *found->second;
    if (templateFile.state == TemplateFile::State::Building) {
        Report(file, line, "the template '" + path + "' contains itself");
        return nullptr;
    }
    // A successful template would have been found in the library above, so this one failed before.
    // Each place that uses it gets its own report, but the build is not repeated.
    if (templateFile.state == TemplateFile::State::Done) {
        Report(file, line, "the template '" + path + "' could not be built");
        return nullptr;
    }
    // Set before the build, so that a template that places itself, directly or through others, is
    // caught instead of recursing without end.
    templateFile.state = TemplateFile::State::Building;
    YAML::Node document;
    try {
        document = YAML::Load(templateFile.text);
    } catch (const YAML::Exception& error) {
        Report(templateFile.file, error.mark.line + 1, error.msg);
        templateFile.state = TemplateFile::State::Done;
        return nullptr;
    }
    Tree tree;
    tree.file = templateFile.file;
    tree.building = &templateFile;
    std::unique_ptr<SceneObject> root = BuildObject(document, tree, depth);
    if (root) {
        tree.roots.push_back(root.get());
        // The fields are read while the state is still Building, which lets them refer to this
        // template's own root.
        ApplyFields(tree);
    }
    templateFile.state = TemplateFile::State::Done;
    if (!root) return nullptr;
    SceneObject* made = root.get();
    library_.templates_[path] = std::move(root);
    return made;
}

// Builds one object and, recursively, its children. Returns null, after reporting, when the object
// cannot be made at all; smaller mistakes are reported and the rest of the object is kept.
// Component fields are only queued in the tree, so the caller must run `ApplyFields` once the
// roots are listed.
std::unique_ptr<SceneObject> ContentLoader::BuildObject(const YAML::Node& node, Tree& tree, int depth) {
    // The depth grows with each child level and each placed template, which bounds the recursion
    // for any input.
    if (depth > MaxContentDepth) {
        Report(tree.file, ValueReader::LineOf(node), ValueReader::TooDeep());
        return nullptr;
    }
    if (!node.IsMap()) {
        Report(tree.file, ValueReader::LineOf(node),
               "a scene object is a mapping (name, components, children...)");
        return nullptr;
    }
    static constexpr std::string_view keys[] = {"name",     "active",     "tag",     "layer",
                                                "template", "components", "children"};
    for (const auto& entry : node) {
        const std::string& key = entry.first.Scalar();
        // An unknown key is most likely a typing mistake; it is reported and otherwise ignored.
        if (std::find(std::begin(keys), std::end(keys), key) == std::end(keys))
            Report(tree.file, ValueReader::LineOf(entry.first),
                   "a scene object has no '" + key +
                       "' (name, active, tag, layer, template, components, "
                       "children)");
    }
    std::unique_ptr<SceneObject> object;
    const YAML::Node templatePath = node["template"];
    if (templatePath) {
        if (!templatePath.IsScalar()) {
            Report(tree.file, ValueReader::LineOf(templatePath), "expected a template path");
            return nullptr;
        }
        SceneObject* prototype =
            CompleteTemplate(templatePath.Scalar(), tree.file, ValueReader::LineOf(templatePath), depth + 1);
        if (!prototype) return nullptr;
        // The prototype already has its field values, so the keys below only override what this
        // placement changes.
        object = Cloner::CopyTree(*prototype);
    } else {
        object = std::make_unique<SceneObject>();
    }
    // Only the outermost object of a template file finds the root unset, since children are built
    // after this line.
    if (tree.building && !tree.building->root) tree.building->root = object.get();

    // These plain values hold no references, so the reader gets no way to resolve any.
    ValueReader reader([&](int line, const std::string& what) { Report(tree.file, line, what); }, {});
    if (const YAML::Node name = node["name"])
        reader.ReadValue(ValueTypeOf<std::string>(), &object->name, name, depth);
    if (const YAML::Node tag = node["tag"])
        reader.ReadValue(ValueTypeOf<std::string>(), &object->tag, tag, depth);
    if (const YAML::Node layer = node["layer"])
        reader.ReadValue(ValueTypeOf<int>(), &object->layer, layer, depth);
    if (const YAML::Node active = node["active"]) {
        // Starts from the current state, and `SetActive` is only called when the value could be
        // read.
        bool activeSelf = object->ActiveSelf();
        if (reader.ReadValue(ValueTypeOf<bool>(), &activeSelf, active, depth)) object->SetActive(activeSelf);
    }
    if (const YAML::Node components = node["components"])
        BuildComponents(components, *object, templatePath.IsDefined(), tree);
    if (const YAML::Node children = node["children"]) {
        if (!children.IsSequence()) {
            Report(tree.file, ValueReader::LineOf(children), "children are a sequence of scene objects");
        } else {
            // A child that fails is dropped and its siblings are still attached, in file order.
            for (const auto& childNode : children)
                if (std::unique_ptr<SceneObject> child = BuildObject(childNode, tree, depth + 1))
                    AttachChild(*object, std::move(child));
        }
    }
    return object;
}

void ContentLoader::BuildComponents(const YAML::Node& list, SceneObject& object, bool placed, Tree& tree) {
    if (!list.IsSequence()) {
        Report(tree.file, ValueReader::LineOf(list), "components are a sequence of {Class: {fields}}");
        return;
    }
    for (const auto& entry : list) {
        const TypeInfo* type = ClassOf(entry, TypeRegistry::Of<Component>(), tree.file, "component");
        if (!type) continue;
        // A placed template's component, and the transform every object has, take the fields;
        // otherwise each entry adds a component.
        Component* target = nullptr;
        // The first component of the named class or of a class derived from it is taken. Two
        // entries of one class under a placed template therefore both write to the same component.
        // When nothing matches, the entry adds a new component.
        if (placed || type->IsA(TypeRegistry::Of<Transform>()))
            for (const auto& existing : object.Components())
                if (existing->GetType().IsA(*type)) {
                    target = existing.get();
                    break;
                }
        if (!target) target = &object.AddComponent(*type);
        tree.fields.push_back({target, &object, entry.begin()->second});
    }
}

// Must run after the whole tree is built and its roots are listed, or paths to later objects would
// not be found.
void ContentLoader::ApplyFields(Tree& tree) {
    for (const Tree::Fields& fields : tree.fields) {
        ValueReader reader([&](int line, const std::string& what) { Report(tree.file, line, what); },
                           [&](std::string_view path, int line) {
                               return Resolve(path, tree.file, line, &tree, fields.holder);
                           });
        reader.ReadFields(fields.component->GetType(), static_cast<Object*>(fields.component), fields.node,
                          0);
    }
    tree.fields.clear();
}

// Turns a reference written in content into an object, trying the forms in turn: relative to the
// holder, from the tree's roots, a loaded asset, then a template. Null always means that the
// reference stays unresolved.
Object* ContentLoader::Resolve(std::string_view path, const std::string& file, int line, const Tree* tree,
                               SceneObject* holder) {
    std::string quoted = "'" + std::string(path) + "'";
    if (path == "." || StartsWith(path, "./") || path == ".." || StartsWith(path, "../")) {
        if (!holder) {
            Report(file, line, quoted + " is relative to a scene object, and there is none here");
            return nullptr;
        }
        SceneObject* found = holder->Find(path);
        if (!found) Report(file, line, quoted + " names no scene object from " + holder->Path());
        return found;
    }
    if (StartsWith(path, "/")) {
        if (!tree) {
            Report(file, line, quoted + " is a path within a scene or template, and there is none here");
            return nullptr;
        }
        // Splits off the root's name: /hud/panel/score looks for a root named hud and then for
        // panel/score below it.
        std::string_view rest = path.substr(1);
        std::size_t slash = rest.find('/');
        std::string_view first = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // Roots may share a name, so a root that lacks the rest of the path does not end the
        // search.
        for (SceneObject* root : tree->roots)
            if (root->name == first)
                if (SceneObject* found = rest.empty() ? root : root->Find(rest)) return found;
        Report(file, line, quoted + " names no scene object");
        return nullptr;
    }
    if (!IsContentPath(path)) {
        Report(file, line, quoted + " is not a content path");
        return nullptr;
    }
    // Assets come first, so an imported file kept under templates/ is found here and not taken for
    // a template.
    if (auto asset = library_.assetsByPath_.find(std::string(path)); asset != library_.assetsByPath_.end())
        return asset->second;
    if (StartsWith(path, "templates/")) {
        std::string templatePath(path);
        // A template that is being built may be referred to (not placed) from inside itself.
        if (auto found = templateFiles_.find(templatePath);
            found != templateFiles_.end() && found->second->state == TemplateFile::State::Building)
            return found->second->root;
        // Builds a template that is still waiting, so a reference does not depend on the order of
        // the files.
        return CompleteTemplate(templatePath, file, line, 0);
    }
    Report(file, line, "no content at " + quoted);
    return nullptr;
}

// Builds a scene from its text and moves the roots into the given scene, or discards them when it
// is null. False means that the file as a whole has the wrong form; objects that failed within it
// still give true.
bool ContentLoader::BuildScene(const std::string& file, const std::string& text, Scene* scene) {
    YAML::Node document;
    try {
        document = YAML::Load(text);
    } catch (const YAML::Exception& error) {
        Report(file, error.mark.line + 1, error.msg);
        return false;
    }
    // The key is required, but leaving its value empty is allowed and gives a scene without
    // objects.
    const YAML::Node objects = document.IsMap() ? document["objects"] : YAML::Node();
    if (!document.IsMap() || document.size() != 1 || !objects ||
        !(objects.IsSequence() || objects.IsNull())) {
        Report(file, ValueReader::LineOf(document),
               "a scene file is one mapping, objects: [its root objects]");
        return false;
    }
    Tree tree;
    tree.file = file;
    std::vector<std::unique_ptr<SceneObject>> roots;
    for (const auto& node : objects) {
        if (std::unique_ptr<SceneObject> root = BuildObject(node, tree, 0)) {
            tree.roots.push_back(root.get());
            roots.push_back(std::move(root));
        }
    }
    // Runs while the roots are still held here, so the scene only receives objects whose fields
    // have been read.
    ApplyFields(tree);
    if (scene)
        for (auto& root : roots) AddRoot(*scene, std::move(root));
    return true;
}

void ContentLoader::AttachChild(SceneObject& parent, std::unique_ptr<SceneObject> child) {
    // The current child count as the index puts the new child last.
    parent.AttachChild(std::move(child), parent.ChildCount());
}

void ContentLoader::AddRoot(Scene& scene, std::unique_ptr<SceneObject> root) {
    // Every object in the tree gets the scene pointer, not only the root, before the scene takes
    // ownership.
    ForEachInTree(*root, [&](SceneObject& each) { each.scene_ = &scene; });
    scene.roots_.push_back(std::move(root));
}

}  // namespace Engine
