#pragma once

#include <memory>
#include <string>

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

private:
    std::vector<std::unique_ptr<Engine::SceneObject>> templates_;
};

}  // namespace Testing
