#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/registration.h"
#include "foundation/content/asset_manager.h"
#include "foundation/registration.h"
#include "platform/clock.h"
#include "platform/temporary_folder.h"
#include "support/log_capture.h"

namespace Testing {

/// A whole run from content files of the test's own, as the game starts one.
class AppTest : public ::testing::Test {
protected:
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path file = content_.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        WriteWhole(file, text);
    }
    /// A first scene holding one object with `components` (YAML list items).
    void Scene(const std::string& components) {
        Write("scenes/build.yaml", "[first]\n");
        Write("scenes/first.yaml", "objects:\n  - name: Root\n    components:\n" + components);
    }
    void Start(const std::function<void()>& registerMore = {}) {
        Engine::Application::Options options;
        options.dataDir = data_.Path();
        options.environment = {{"AMBERGROVE_CONTENT_DIR", content_.Path().string()}};
        options.clock = &clock_;
        options.audio = Engine::AudioOutput::Loopback;  // no sound card in tests
        options.registerTypes = [registerMore] {
            Ostrello::RegisterFoundationTypes();
            if (registerMore) registerMore();
        };
        // The sound library would otherwise probe the machine's sound servers, whose threads the
        // thread sanitizer cannot see into.
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        app_ = std::make_unique<Engine::Application>(std::move(options));
        ASSERT_TRUE(app_->Start());
    }
    void Frame() {
        clock_.Advance(1.0 / 30);
        app_->Frame(1.0 / 30);
    }
    /// Runs frames until the assets are loaded; real time passes, as real sockets are involved.
    void RunUntilLoaded() {
        using namespace std::chrono_literals;
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!Ostrello::AssetManager::AssetsReady() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(Ostrello::AssetManager::AssetsReady()) << "loading never ended";
    }
    void Restart() {
        app_.reset();
        Start();
    }
    void TearDown() override { app_.reset(); }

    LogCapture log_;
    TemporaryFolder data_;
    TemporaryFolder content_;
    Engine::ManualClock clock_{{Engine::TimeSpan::TicksPerSecond * 1'000'000, Engine::DateTimeKind::Utc}};
    std::unique_ptr<Engine::Application> app_;
};

}  // namespace Testing
