#pragma once

#include <memory>

#include "engine/world_fixture.h"
#include "foundation/application/persistent_data.h"
#include "foundation/registration.h"
#include "platform/preference_store.h"
#include "platform/temporary_folder.h"

namespace Testing {

/// A running world with the foundation registered and a preference store of the test's own.
class FoundationTest : public WorldTest {
public:
    ~FoundationTest() override {
        // Objects go before the store that their end hooks may write.
        world_.reset();
    }

protected:
    FoundationTest() {
        Ostrello::RegisterFoundationTypes();
        store_ = std::make_unique<Engine::PreferenceStore>(folder_.Path(), clock_);
        Ostrello::PersistentData::UseStore(store_.get());
    }
    TemporaryFolder folder_;
    std::unique_ptr<Engine::PreferenceStore> store_;
};

}  // namespace Testing
