#pragma once

#include <string>
#include <vector>

#include "../world_fixture.h"

#include "base/color.h"
#include "engine/animation/animator.h"
#include "engine/content/content_library.h"

namespace Testing {

/// Something for clips to colour and call.
class Swatch : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Swatch>& type) {
        type.Field("color", &Swatch::color)
            .Field("count", &Swatch::count)
            .Method("Footstep", &Swatch::Footstep)
            .Method("Add", &Swatch::Add);
    }
    void Footstep() { footsteps.push_back(Engine::Time::GameTime()); }
    void Add(int amount) { total += amount; }

    Engine::Color color = Engine::Color::White;
    int count = 0;
    int total = 0;
    std::vector<double> footsteps;  // game time of each call
};

/// A world with the engine's classes and a content library for small animation content.
class AnimationTest : public WorldTest {
protected:
    AnimationTest() { Engine::TypeRegistry::Add<Swatch, Engine::Component>("Swatch"); }

    void Load(const Engine::ContentFiles& files) {
        library_.Load(files);
        for (const std::string& message : log_.Messages(Engine::Log::Level::Error)) ADD_FAILURE() << message;
        ASSERT_EQ(library_.ErrorCount(), 0);
    }
    template <class T>
    T& Asset(const std::string& path) {
        T* found = library_.Find<T>(path);
        if (!found) throw std::runtime_error("no asset at " + path);
        return *found;
    }

    Engine::ContentLibrary library_;
};

}  // namespace Testing
