#pragma once

#include <stdexcept>
#include <string>

#include "engine/content/content_library.h"
#include "engine/registration.h"
#include "engine/scene/cloner.h"

namespace Testing {

/// The interaction test content, and live copies of its templates.
class TestContent {
protected:
    void LoadContent() {
        Engine::AddEngineImporters(library_);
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

    Engine::ContentLibrary library_;
};

}  // namespace Testing
