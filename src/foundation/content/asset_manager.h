#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/bundle_cache.h"
#include "engine/content/bundle_manifest.h"
#include "foundation/application/moment.h"
#include "foundation/application/singleton.h"
#include "foundation/application/task_observer.h"
#include "foundation/content/asset_list.h"
#include "foundation/content/loaded_assets.h"

namespace Engine {
class BundleArchive;
class ContentLibrary;
}  // namespace Engine

namespace Ostrello {

/// The registry of content: the built-in resources, assets packed into scenes, and content
/// bundles downloaded from a server (with the packaged copies when the server fails). It raises
/// the moments "resources loaded" (before the first scene) and "assets loaded" (when the manager
/// of the first scene has loaded), and reports its loading in the task group "Loading".
class AssetManager : public Singleton<AssetManager>, public ITask {
public:
    static void Describe(Engine::TypeBuilder<AssetManager>& type);

    /// A content bundle that has been loaded, and what it added or patched.
    struct LoadedBundle {
        std::string name;
        AssetBundleInformation information;
        std::vector<Engine::Ref<Engine::Asset>> assets;
    };

    static constexpr std::string_view BundleName = "Android";
    static constexpr std::string_view AssetListFile = "AssetList.json";
    static constexpr std::string_view ManifestAsset = "AssetBundleManifest";

    /// The start-up hook: takes in the built-in resources (the run's content library) and
    /// raises the resources-loaded moment.
    static void Initialize();
    static void Initialize(const Engine::ContentLibrary& resources);

    static void InvokeOnResourcesLoaded(std::function<void()> action);
    static void InvokeOnAssetsLoaded(std::function<void()> action);
    static bool ResourcesLoaded();
    static bool AssetsReady();

    template <class T>
    static LoadedAssets<T> LoadAll() {
        return LoadedAssets<T>(AssetLists::Both);
    }
    template <class T>
    static LoadedAssets<T> LoadAllContent() {
        return LoadedAssets<T>(AssetLists::Content);
    }
    template <class T>
    static LoadedAssets<T> LoadAllResources() {
        return LoadedAssets<T>(AssetLists::Resources);
    }
    /// Appends to the content, without a check for duplicates.
    static void AddAssets(const std::vector<Engine::Ref<Engine::Asset>>& assets);
    /// Every bundle loaded so far, patch bundles included, by name.
    static const std::map<std::string, LoadedBundle>& Patches();

    /// Writes "AssetList.json" into the persistent data folder, whole or not at all; throws
    /// `std::runtime_error` when it cannot.
    static void SaveAssetBundleList(const AssetList& list);
    static std::filesystem::path AssetListDirectory();
    /// The packaged bundles, read-only.
    static std::filesystem::path AssetBundleDirectory();

    std::string TaskKey() const override { return std::string(TaskObserver::LOADING_GENERIC); }
    std::string TaskMessage() const override { return taskMessage; }
    int TotalTasks() const override { return totalTasks; }
    int CompletedTasks() const override { return completedTasks; }

    bool debug = false;  // pauses 1 s after each stage and 0.25 s after each bundle
    bool useAssetBundles = false;
    bool forceClearCache = false;
    bool forceOffline = false;
    // A deployment setting: content names the real server.
    std::string baseURL = "https://content.invalid/ambergrove";
    std::string patchVariant = ".patch";
    // How long a request to the server may take before the packaged copy is used.
    float requestTimeoutSeconds = 30;

    std::optional<Engine::BundleManifest> manifest;
    // One list object when the server's list cannot be had.
    std::shared_ptr<AssetList> localUpdateList;
    std::shared_ptr<AssetList> serverUpdateList;

    std::string taskMessage;
    int totalTasks = 0;
    int completedTasks = 0;

protected:
    /// The loading routine.
    void OnStarted() override;

private:
    struct Download {
        bool ok = false;
        bool cached = false;
        std::string bytes;
        std::string error;
    };
    struct RunState {
        std::vector<Engine::Ref<Engine::Asset>> allResources;
        std::vector<Engine::Ref<Engine::Asset>> allContent;
        std::map<std::string, LoadedBundle> patches;
        Moment resourcesLoaded;
        Moment assetsLoaded;
    };
    static RunState& State();
    friend std::size_t Detail::LoadedCount(bool content);
    friend Engine::Asset* Detail::LoadedAt(bool content, std::size_t index);

    Engine::Routine Loading();
    Engine::Routine LoadUpdateLists();
    Engine::Routine LoadManifest();
    Engine::Routine LoadBundles();
    Engine::Routine LoadBundle(std::string bundleName);
    /// Asks the server through the versioned cache; `out` says how it went.
    Engine::Routine Fetch(std::string address, std::uint32_t version, bool throughCache, Download& out);
    Engine::Routine Pause(float seconds);
    void HandleAssets(const LoadedBundle& bundle, const Engine::BundleArchive& archive);
    void Complete();
    std::string ServerAddress(std::string_view file) const;
    Engine::BundleCache& Cache();

    std::unique_ptr<Engine::BundleCache> cache_;
    bool registered_ = false;
};

}  // namespace Ostrello
