#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/object/ref.h"
#include "engine/scene/world.h"
#include "foundation/content/asset_manager.h"
#include "platform/cloud/cloud_outcome.h"

namespace Ostrello {

namespace Detail {
/// "Firebase " + the manager's full class name + ": " + the message.
void LogBackendManager(std::string_view fullName, std::string_view message, bool error);
}  // namespace Detail

/// The base of the backend's managers: each is a data asset shipped in the content, found on first use,
/// whose log lines appear only while its `debug` flag is set. `T` names its full dotted class name in
/// `T::FullName`, which starts each line.
template <class T>
class BaseFirebaseAsset : public Engine::Asset {
public:
    /// The manager found before while it still exists; else the first loaded asset of class T, which is
    /// kept; null when none is loaded.
    static T* Instance() {
        Engine::Ref<T>& cached = Engine::World::Current().RunStatic<InstanceState>().instance;
        if (!cached) {
            for (T* asset : AssetManager::LoadAll<T>()) {
                cached = asset;
                break;
            }
        }
        return cached.Get();
    }

    void Log(std::string_view message) const {
        if (debug) Detail::LogBackendManager(T::FullName, message, false);
    }
    /// The same at error level.
    void LogError(std::string_view message) const {
        if (debug) Detail::LogBackendManager(T::FullName, message, true);
    }
    /// Logs how a call ended unless it succeeded.
    template <class V>
    void Log(const Engine::CloudOutcome<V>& task, std::string_view methodName) const {
        if (task.IsCancelled()) {
            Log(std::string(methodName) + " was canceled.");
        } else if (task.IsFailed()) {
            Log(std::string(methodName) + " encountered an error: " + task.Failure().message);
        }
    }

    bool debug = false;

protected:
    static void DescribeBase(Engine::TypeBuilder<T>& type) {
        type.Field("debug", static_cast<bool T::*>(&BaseFirebaseAsset::debug));
    }

private:
    struct InstanceState {
        Engine::Ref<T> instance;
    };
};

}  // namespace Ostrello
