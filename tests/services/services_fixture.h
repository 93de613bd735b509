#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/foundation_fixture.h"
#include "services/registration.h"

namespace Testing {

/// A running world with the framework's foundation and services registered.
class ServicesTest : public FoundationTest {
protected:
    ServicesTest() { Ostrello::RegisterServicesTypes(); }

    /// An object kept as content is: outside every scene, receiving no hooks.
    Engine::SceneObject& Template(const std::string& name) {
        templates_.push_back(std::make_unique<Engine::SceneObject>());
        templates_.back()->name = name;
        return *templates_.back();
    }

    /// Ends the run's use of the preference store as quitting does: the next run reads back from
    /// the disk what this one stored.
    void ReopenStore() {
        ASSERT_TRUE(store_->Flush());
        store_ = std::make_unique<Engine::PreferenceStore>(folder_.Path(), clock_);
        Ostrello::PersistentData::UseStore(store_.get());
    }

private:
    std::vector<std::unique_ptr<Engine::SceneObject>> templates_;
};

}  // namespace Testing
