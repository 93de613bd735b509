#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/registration.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "support/log_capture.h"

namespace Testing {

/// A running world on a manual clock, stepped by explicit frame times.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() : clock_({Engine::TimeSpan::TicksPerSecond * 1'000'000, Engine::DateTimeKind::Utc}) {
        Engine::RegisterEngineTypes();
        world_ = std::make_unique<Engine::World>(clock_);
        scene_ = &world_->CreateScene("Test", 0);
    }

    /// Runs `count` frames of `seconds` each, moving the clock with them.
    void Step(int count = 1, double seconds = 1.0 / 30) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(seconds);
            world_->Step(seconds);
        }
    }

    Engine::SceneObject& Create(const std::string& name) { return scene_->CreateObject(name); }

    LogCapture log_;
    Engine::ManualClock clock_;
    std::unique_ptr<Engine::World> world_;
    Engine::Scene* scene_;
};

}  // namespace Testing
