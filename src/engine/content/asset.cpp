#include "engine/content/asset.h"

#include "base/log.h"
#include "engine/object/field_copy.h"

namespace Engine {
namespace {

template <class F>
void Guarded(const Asset& asset, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{} ({}): {}: {}", asset.ContentPath().empty() ? asset.name : asset.ContentPath(),
                   asset.GetType().name, hook, error.what());
    }
}

}  // namespace

void Asset::Describe(TypeBuilder<Asset>&) {}

std::unique_ptr<Asset> Asset::CloneAsset() const {
    const TypeInfo& type = GetType();
    std::unique_ptr<Object> made = type.Create();
    std::unique_ptr<Asset> copy(static_cast<Asset*>(made.release()));
    copy->name = name;
    FieldCopy::CopyFields(type, static_cast<Object*>(copy.get()), static_cast<const Object*>(this));
    Guarded(*copy, "OnCreated", [&] { copy->OnCreated(); });
    copy->enabled_ = true;
    Guarded(*copy, "OnEnabled", [&] { copy->OnEnabled(); });
    return copy;
}

void Asset::DestroyAsset(std::unique_ptr<Asset> asset) {
    if (!asset) return;
    AssetHooks::Unload(*asset);
    asset.reset();
}

void AssetHooks::Loaded(Asset& asset) {
    Guarded(asset, "OnAfterLoad", [&] { asset.OnAfterLoad(); });
    Guarded(asset, "OnSettingsChanged", [&] { asset.OnSettingsChanged(); });
    Guarded(asset, "OnCreated", [&] { asset.OnCreated(); });
    asset.enabled_ = true;
    Guarded(asset, "OnEnabled", [&] { asset.OnEnabled(); });
}

void AssetHooks::Unload(Asset& asset) {
    if (asset.enabled_) {
        asset.enabled_ = false;
        Guarded(asset, "OnDisabled", [&] { asset.OnDisabled(); });
    }
    Guarded(asset, "OnDestroyed", [&] { asset.OnDestroyed(); });
}

}  // namespace Engine
