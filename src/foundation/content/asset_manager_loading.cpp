// The loading routine of the asset manager: the lists of bundles, the manifest, and each bundle
// after its dependencies, from the server with the packaged copy as the fallback.
#include <memory>
#include <stdexcept>
#include <utility>

#include "base/log.h"
#include "engine/application.h"
#include "engine/content/bundle_archive.h"
#include "engine/content/bundle_cache.h"
#include "engine/content/content_library.h"
#include "foundation/application/yielder.h"
#include "foundation/content/asset_manager.h"
#include "foundation/content/patchable.h"
#include "platform/file_io.h"
#include "platform/http_client.h"

namespace Ostrello {
namespace {

// Adds a slash only where the first part lacks one, so a baseURL with or without a trailing slash
// gives the same address: "a" and "a/" joined with "b" both give "a/b". An empty first part adds
// none.
std::string Join(std::string_view a, std::string_view b) {
    std::string joined(a);
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += b;
    return joined;
}

std::string FileNamePart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

constexpr std::string_view YamlExtension = ".yaml";

/// The assets that loading `files` made, in the files' order.
std::vector<Engine::Ref<Engine::Asset>> AssetsOf(const Engine::ContentLibrary& library,
                                                 const Engine::ContentFiles& files,
                                                 const std::vector<std::string>& order) {
    std::vector<Engine::Ref<Engine::Asset>> assets;
    for (const std::string& path : order) {
        if (!files.contains(path)) continue;
        std::string_view contentPath = path;
        // A file such as "trees/oak.yaml" is looked up as "trees/oak", while other files keep
        // their extension. A path for which the library has no asset is passed over.
        if (contentPath.ends_with(YamlExtension)) contentPath.remove_suffix(YamlExtension.size());
        if (Engine::Asset* asset = library.FindAsset(contentPath)) assets.emplace_back(asset);
    }
    return assets;
}

}  // namespace

Engine::BundleCache& AssetManager::Cache() {
    if (!cache_)
        cache_ = std::make_unique<Engine::BundleCache>(Engine::Application::Current().GetFolders().Cache() /
                                                       "bundles");
    return *cache_;
}

// The address is baseURL, then BundleName, then the file. The manifest's own file is also
// BundleName, so its address ends in "Android/Android".
std::string AssetManager::ServerAddress(std::string_view file) const {
    return Join(Join(baseURL, BundleName), file);
}

Engine::Routine AssetManager::Pause(float seconds) {
    if (debug) co_await Yielder::Get(seconds);
}

// The stages need this order: the lists give the manifest's version, the manifest names the
// bundles, and the list is saved only after the bundles have loaded. A standard exception in one
// stage skips the rest, including the save, so the stored list then stays as it was.
Engine::Routine AssetManager::Loading() {
    if (!useAssetBundles) {
        Complete();
        co_return;
    }
    if (forceClearCache) Cache().Clear();
    TaskObserver::RegisterTask(*this);
    registered_ = true;
    std::string failure;
    try {
        co_await LoadUpdateLists();
        co_await LoadManifest();
        co_await LoadBundles();
        SaveAssetBundleList(*localUpdateList);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Loading always ends: with what it has when a stage fails.
    if (!failure.empty()) Engine::Log::Error("{}", failure);
    Complete();
}

// A failed request is reported through out.ok and out.error and not thrown, so that each caller
// picks its own fallback. The caller must keep out alive until the routine ends; the callers here
// pass a local of the routine that awaits this one.
Engine::Routine AssetManager::Fetch(std::string address, std::uint32_t version, bool throughCache,
                                    Download& out) {
    out = {};
    if (throughCache) {
        // The cache is asked by address and version, so a changed version leads to a new request;
        // a cached file that cannot be read falls through to the server as well.
        if (auto file = Cache().Get(address, version)) {
            Engine::FileResult read = Engine::ReadFile(*file);
            if (read.Ok()) {
                out = {true, true, std::move(read.contents), {}};
                co_return;
            }
        }
    }
    Engine::HttpRequest request;
    request.address = address;
    request.timeoutSeconds = requestTimeoutSeconds;
    // Connecting gets at most 10 seconds and never more than the whole request: a timeout of 30
    // gives 10, a timeout of 4 gives 4.
    request.connectTimeoutSeconds = std::min(10.0, static_cast<double>(requestTimeoutSeconds));
    // Shared with the callback, which may outlive this routine when its host goes.
    auto response = std::make_shared<Engine::HttpResponse>();
    Engine::Application::Current().Http().Send(
        std::move(request), [response](const Engine::HttpResponse& done) { *response = done; });
    while (!response->done) co_await Yielder::NullYield();
    if (!response->Succeeded()) {
        out.error = response->error;
        co_return;
    }
    out.ok = true;
    out.bytes = std::move(response->body);
    if (throughCache) {
        try {
            Cache().Put(address, version, out.bytes);
        } catch (const std::exception& error) {
            Engine::Log::Warning("{}", error.what());
        }
    }
}

Engine::Routine AssetManager::LoadUpdateLists() {
    // Each stage adds its steps when it starts, so the total grows during loading: two here, two
    // for the manifest, then one per listed bundle.
    totalTasks += 2;
    taskMessage = "Loading Asset List";
    const std::filesystem::path localPath = AssetListDirectory() / AssetListFile;
    std::error_code error;
    // A missing list starts as an empty one at version 0, but a list that exists and cannot be
    // read or parsed throws and ends the loading.
    if (std::filesystem::exists(localPath, error)) {
        Engine::FileResult read = Engine::ReadFile(localPath);
        if (!read.Ok()) throw std::runtime_error(read.error);
        localUpdateList = std::make_shared<AssetList>(AssetList::Parse(read.contents));
    } else {
        Engine::Log::Info("No LOCAL patch list exists, using default");
        localUpdateList = std::make_shared<AssetList>();
    }
    ++completedTasks;
    co_await Pause(1);

    // Both pointers share one object until a server list parses. Offline, versions therefore come
    // from the local list, and SetVersion writes to the same object that Find reads.
    serverUpdateList = localUpdateList;
    if (!forceOffline) {
        const std::string address = ServerAddress(AssetListFile);
        Download download;
        // The cache is bypassed, so version 0 selects nothing here. The list has to be fresh,
        // because it tells which versions of the other files to ask for.
        co_await Fetch(address, 0, false, download);
        if (download.ok) {
            // Text that is not a list counts as a failed request: the local list stands.
            try {
                serverUpdateList = std::make_shared<AssetList>(AssetList::Parse(download.bytes));
            } catch (const std::exception& rubbish) {
                download = {false, false, {}, rubbish.what()};
            }
        }
        if (!download.ok)
            Engine::Log::Error("Could not access SERVER patch list. Reverting to local.\n{}\n{}", address,
                               download.error);
    }
    ++completedTasks;
    co_await Pause(1);
}

Engine::Routine AssetManager::LoadManifest() {
    totalTasks += 2;
    taskMessage = "Loading Manifest";
    if (!forceOffline) {
        const std::string address = ServerAddress(BundleName);
        Download download;
        co_await Fetch(address, serverUpdateList->manifestVersion, true, download);
        if (download.ok) {
            try {
                manifest = Engine::BundleManifest::Parse(download.bytes);
            } catch (const std::exception& rubbish) {
                // A cached copy that does not parse is removed, or the same version would be
                // served from the cache again next time.
                if (download.cached) Cache().Remove(address, serverUpdateList->manifestVersion);
                download = {false, false, {}, rubbish.what()};
            }
        }
        if (download.ok) {
            // A server manifest settles both steps of this stage, so both are counted and the
            // packaged copy is not read.
            completedTasks += 2;
            co_return;
        }
        Engine::Log::Error("Could not access SERVER manifest. Reverting to local.\n{}\n{}", address,
                           download.error);
    }
    ++completedTasks;
    co_await Pause(1);

    const std::filesystem::path localPath = AssetBundleDirectory() / BundleName;
    Engine::FileResult read = Engine::ReadFile(localPath);
    std::string problem = read.error;
    if (read.Ok()) {
        try {
            manifest = Engine::BundleManifest::Parse(read.contents);
        } catch (const std::exception& rubbish) {
            problem = rubbish.what();
        }
    }
    if (!manifest)
        throw std::runtime_error("Could not access LOCAL manifest at: " + localPath.string() + "\n" +
                                 problem);
    ++completedTasks;
    co_await Pause(1);
}

Engine::Routine AssetManager::LoadBundles() {
    totalTasks += static_cast<int>(manifest->Bundles().size());
    std::vector<std::string> names;
    for (const auto& bundle : manifest->Bundles()) names.push_back(bundle.name);
    for (const std::string& bundleName : names)
        if (!State().patches.contains(bundleName)) co_await LoadBundle(bundleName);
}

// Tries the server, then the packaged archive, then loads the dependencies, and only then turns
// the entries into assets. An unreadable packaged copy throws, which ends the whole loading. The
// name is taken by value because the routine still needs it after being suspended.
Engine::Routine AssetManager::LoadBundle(std::string bundleName) {
    const AssetBundleInformation entry = serverUpdateList->Find(bundleName);
    taskMessage = "Loading " + FileNamePart(bundleName);
    // The name comes from a download: one that leads out of the bundle folders is unreadable.
    if (!Engine::IsSafeContentPath(bundleName))
        throw std::runtime_error("Could not read the asset bundle \"" + bundleName +
                                 "\": not a relative path");

    std::optional<Engine::BundleArchive> archive;
    if (!forceOffline) {
        const std::string address = ServerAddress(bundleName);
        Download download;
        co_await Fetch(address, entry.version, true, download);
        if (download.ok) {
            try {
                archive = Engine::BundleArchive::FromMemory(std::move(download.bytes));
                if (archive->Info().name != bundleName)
                    throw std::runtime_error("the archive names itself \"" + archive->Info().name + "\"");
            } catch (const std::exception& rubbish) {
                // The archive is already set when the name check fails; without the reset, the
                // tests below would accept it and skip the packaged copy.
                archive.reset();
                if (download.cached) Cache().Remove(address, entry.version);
                download = {false, false, {}, rubbish.what()};
            }
        }
        if (archive) {
            // Only a server or cached copy updates the recorded version; the packaged fallback
            // leaves the local entry unchanged.
            localUpdateList->SetVersion(bundleName, entry.version);
            ++completedTasks;
        } else {
            Engine::Log::Error("Could not access asset bundle. Reverting to LOCAL version.\n:{}\n{}",
                               bundleName, download.error);
        }
    }
    co_await Pause(1);
    if (!archive) {
        const std::filesystem::path localPath = AssetBundleDirectory() / bundleName;
        try {
            archive = Engine::BundleArchive::FromFile(localPath);
        } catch (const std::exception& error) {
            throw std::runtime_error("Could not read LOCAL asset bundle at: " + localPath.string() + "\n" +
                                     error.what());
        }
        ++completedTasks;
    }

    // Recorded before its dependencies load, so that a cycle ends.
    LoadedBundle& loaded = State().patches[bundleName];
    loaded.name = bundleName;
    loaded.information = entry;
    // If A and B depend on each other, loading A records A and then loads B. B finds A recorded,
    // does not load it again, and is handled before A's own assets are.
    if (const Engine::BundleManifestEntry* listed = manifest->Find(bundleName)) {
        const std::vector<std::string> dependencies = listed->dependencies;
        for (const std::string& dependency : dependencies)
            if (!State().patches.contains(dependency)) co_await LoadBundle(dependency);
    }
    HandleAssets(State().patches[bundleName], *archive);
    co_await Pause(0.25f);
}

// Loads all the archive's files into the library in one call, then looks up the assets they made
// and stores them on the bundle's record. Ordinary assets join the content list; patch assets stay
// out of it, and the patchable ones are applied at once, in archive order.
void AssetManager::HandleAssets(const LoadedBundle& bundle, const Engine::BundleArchive& archive) {
    const bool patch = bundle.information.variant == patchVariant;
    // Patch objects are kept apart from the content they patch, under a folder of their own.
    const std::string prefix = patch ? "patches/" + bundle.name + "/" : std::string();
    Engine::ContentFiles files;
    std::vector<std::string> order;
    for (const std::string& path : archive.Entries()) {
        // In a patch bundle named "trees.patch", the entry "oak.yaml" becomes
        // "patches/trees.patch/oak.yaml"; an ordinary bundle keeps its paths unchanged.
        files[prefix + path] = archive.Read(path);
        order.push_back(prefix + path);
    }
    Engine::ContentLibrary& library = Engine::Application::Current().Content();
    library.Load(files);
    std::vector<Engine::Ref<Engine::Asset>> assets = AssetsOf(library, files, order);
    State().patches[bundle.name].assets = assets;
    if (!patch) {
        AddAssets(assets);
        return;
    }
    for (const auto& asset : assets)
        if (auto* patchable = dynamic_cast<IPatchable*>(asset.Get())) patchable->ApplyPatch();
}

}  // namespace Ostrello
