#pragma once

#include <memory>
#include <string>

#include "engine/world_fixture.h"
#include "foundation/application/persistent_data.h"
#include "foundation/registration.h"
#include "interaction/registration.h"
#include "platform/preference_store.h"
#include "platform/temporary_folder.h"
#include "services/registration.h"
#include "test_content.h"

namespace Testing {

/// A running world with the framework registered, a preference store of the test's own and the
/// interaction test content loaded.
class InteractionTest : public WorldTest, protected TestContent {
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
        LoadContent();
    }

    TemporaryFolder folder_;
    std::unique_ptr<Engine::PreferenceStore> store_;
};

}  // namespace Testing
