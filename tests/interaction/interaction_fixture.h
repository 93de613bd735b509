#pragma once

#include <memory>
#include <string>

#include "engine/content/content_library.h"
#include "engine/scene/cloner.h"
#include "engine/world_fixture.h"
#include "foundation/application/persistent_data.h"
#include "foundation/registration.h"
#include "interaction/registration.h"
#include "platform/preference_store.h"
#include "platform/temporary_folder.h"
#include "services/registration.h"

namespace Testing {

/// A running world with the framework registered, a preference store of the test's own and the
/// interaction test content loaded.
class InteractionTest : public WorldTest {
public:
    ~InteractionTest() override {
        // Objects go before the store that their end hooks may write.
        world_.reset();
    }

protected:
    InteractionTest() {
        Ostrello::RegisterFoundationTypes();
        Ostrello::RegisterServicesTypes();
        Ostrello::RegisterInteractionTypes();
        store_ = std::make_unique<Engine::PreferenceStore>(folder_.Path(), clock_);
        Ostrello::PersistentData::UseStore(store_.get());
        EXPECT_TRUE(library_.LoadFolder(INTERACTION_TEST_CONTENT));
        EXPECT_EQ(library_.ErrorCount(), 0);
    }

    /// A live copy of the template at `path`.
    Engine::SceneObject& Spawn(const std::string& path) {
        const Engine::SceneObject* prototype = library_.Template(path);
        if (!prototype) throw std::runtime_error("no template " + path);
        return Engine::Instantiate(*prototype);
    }
    template <class T>
    T& Asset(const std::string& path) {
        T* found = library_.Find<T>(path);
        if (!found) throw std::runtime_error("no asset " + path);
        return *found;
    }

    TemporaryFolder folder_;
    std::unique_ptr<Engine::PreferenceStore> store_;
    Engine::ContentLibrary library_;
};

}  // namespace Testing
