#pragma once

#include <memory>
#include <string>

#include "engine/object/object.h"
#include "engine/object/type_registry.h"

namespace Engine {

class ContentLibrary;

/// A data asset: named content loaded from a file and shared by reference. The content library
/// owns those it loads; a clone belongs to whoever made it.
class Asset : public Object {
public:
    static void Describe(TypeBuilder<Asset>& type);

    /// The content path it was loaded from ("assets/scores/energy"); empty for a clone.
    const std::string& ContentPath() const { return contentPath_; }

    /// A field-wise copy: embedded records and lists are copied, references to other assets and
    /// objects are shared. Its creation and enable hooks have run when this returns.
    std::unique_ptr<Asset> CloneAsset() const;
    template <class T>
    std::unique_ptr<T> Clone() const {
        return std::unique_ptr<T>(static_cast<T*>(CloneAsset().release()));
    }

    /// Runs the end hooks and frees the asset; for assets that this code owns.
    static void DestroyAsset(std::unique_ptr<Asset> asset);

protected:
    friend class ContentLibrary;
    friend struct AssetHooks;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    /// Before its fields are written out.
    virtual void OnBeforeStore() {}
    /// After its fields have been read in.
    virtual void OnAfterLoad() {}
    /// After loading, where the asset prepares what it derives from its settings.
    virtual void OnSettingsChanged() {}

private:
    std::string contentPath_;
    bool enabled_ = false;
};

/// Lets the content library and the serializer run an asset's protected hooks.
struct AssetHooks {
    static void Loaded(Asset& asset);  // after-load, settings-changed, created, enabled
    static void BeforeStore(Asset& asset) { asset.OnBeforeStore(); }
    static void Unload(Asset& asset);  // disabled, destroyed
    static void SetContentPath(Asset& asset, std::string path) { asset.contentPath_ = std::move(path); }
};

}  // namespace Engine
