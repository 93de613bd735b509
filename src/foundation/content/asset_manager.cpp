/*
 * Keeps the loaded assets, the bundle records and the two moments in one RunState that belongs to
 * the current world and not to a manager object. Initialize fills the resource list and raises the
 * first moment. OnStarted starts the Loading routine, which ends in Complete, where the second
 * moment is raised. Other code registers actions for either moment.
 */
#include "foundation/content/asset_manager.h"

#include <utility>

#include "base/log.h"
#include "engine/application.h"
#include "engine/content/bundle_archive.h"
#include "engine/content/bundle_cache.h"
#include "engine/content/content_library.h"
#include "platform/file_io.h"

namespace Ostrello {

AssetManager::RunState& AssetManager::State() { return Engine::World::Current().RunStatic<RunState>(); }

namespace Detail {

std::size_t LoadedCount(bool content) {
    auto& state = AssetManager::State();
    return (content ? state.allContent : state.allResources).size();
}

// The index is not checked here, so it must be below LoadedCount for the same list.
Engine::Asset* LoadedAt(bool content, std::size_t index) {
    auto& state = AssetManager::State();
    return (content ? state.allContent : state.allResources)[index].Get();
}

}  // namespace Detail

void AssetManager::Describe(Engine::TypeBuilder<AssetManager>& type) {
    type.Field("debug", &AssetManager::debug)
        .Field("useAssetBundles", &AssetManager::useAssetBundles)
        .Field("forceClearCache", &AssetManager::forceClearCache)
        .Field("forceOffline", &AssetManager::forceOffline)
        .Field("baseURL", &AssetManager::baseURL)
        .Field("patchVariant", &AssetManager::patchVariant)
        .Field("requestTimeoutSeconds", &AssetManager::requestTimeoutSeconds);
}

void AssetManager::Initialize() { Initialize(Engine::Application::Current().Content()); }

void AssetManager::Initialize(const Engine::ContentLibrary& resources) {
    RunState& state = State();
    for (Engine::Asset* asset : resources.All<Engine::Asset>()) state.allResources.emplace_back(asset);
    // Raised after the list is filled, so that callbacks run by the moment find the built-in
    // resources in place.
    state.resourcesLoaded.Reach();
}

namespace {

// An empty std::function would throw only when called, far from the caller that passed it, so it
// is reported and dropped here.
void InvokeOn(Moment& moment, std::function<void()> action) {
    if (!action) {
        Engine::Log::Error("Can't invoke an empty action");
        return;
    }
    moment.InvokeOn(std::move(action));
}

}  // namespace

void AssetManager::InvokeOnResourcesLoaded(std::function<void()> action) {
    InvokeOn(State().resourcesLoaded, std::move(action));
}

void AssetManager::InvokeOnAssetsLoaded(std::function<void()> action) {
    InvokeOn(State().assetsLoaded, std::move(action));
}

bool AssetManager::ResourcesLoaded() { return State().resourcesLoaded.Reached(); }
bool AssetManager::AssetsReady() { return State().assetsLoaded.Reached(); }

void AssetManager::AddAssets(const std::vector<Engine::Ref<Engine::Asset>>& assets) {
    auto& content = State().allContent;
    for (const auto& asset : assets)
        if (asset) content.push_back(asset);
}

const std::map<std::string, AssetManager::LoadedBundle>& AssetManager::Patches() { return State().patches; }

std::filesystem::path AssetManager::AssetListDirectory() {
    return Engine::Application::Current().GetFolders().PersistentData();
}

std::filesystem::path AssetManager::AssetBundleDirectory() {
    return Engine::Application::Current().GetFolders().Content() / "bundles";
}

void AssetManager::SaveAssetBundleList(const AssetList& list) {
    Engine::FileResult result = Engine::ReplaceFile(AssetListDirectory() / AssetListFile, list.ToJson());
    if (!result.Ok()) throw std::runtime_error("Could not write the asset list: " + result.error);
}

void AssetManager::OnStarted() { StartRoutine(Loading()); }

// Raises the assets-loaded moment and then closes the task, setting its count to the total
// whatever number the stages reached.
void AssetManager::Complete() {
    RunState& state = State();
    if (state.assetsLoaded.Reached()) return;
    try {
        // Callbacks run while the task is still registered, so its group is not left before they
        // have returned.
        state.assetsLoaded.Reach();
    } catch (...) {
        // The task leaves its group even when a callback fails.
        completedTasks = totalTasks;
        if (registered_) TaskObserver::DeregisterTask(*this);
        registered_ = false;
        throw;
    }
    completedTasks = totalTasks;
    // The flag is false when bundles are switched off, since Loading then completes without
    // registering a task.
    if (registered_) TaskObserver::DeregisterTask(*this);
    registered_ = false;
}

}  // namespace Ostrello
