/*
 * Runs the whole game inside a test, on temporary folders, a hand-moved clock and a cloud client
 * set up by the test. The constructor writes the content; a derived constructor can add files or
 * fill cloud_ before Start() builds the application from them. StartBackend() then signs in, and
 * Frames() moves the game on so that pending calls can be answered. Stop() drops only the
 * application, so a second Start() works as a restart on the same data. SavedText gives the cloud
 * save something small to carry.
 */
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "backend/firebase_account_manager.h"
#include "backend/firebase_cloud_function.h"
#include "backend/firebase_leaderboard_manager.h"
#include "backend/firebase_manager.h"
#include "backend/firebase_player_data_manager.h"
#include "backend/platform_sign_in_managers.h"
#include "backend/registration.h"
#include "engine/application.h"
#include "foundation/application/persistent_data.h"
#include "foundation/content/asset_manager.h"
#include "foundation/entities/save_data.h"
#include "foundation/registration.h"
#include "platform/clock.h"
#include "platform/cloud/cloud_client.h"
#include "platform/temporary_folder.h"
#include "support/log_capture.h"

namespace Testing {

/// A stand-in for the game's saved assets: one text in the preference store, travelling in the
/// cloud save under its key.
class SavedText : public Engine::Asset, public Ostrello::ISaveData {
public:
    // Makes prefsKey readable from content, as in garden.yaml's "SavedText: {prefsKey: Garden}".
    static void Describe(Engine::TypeBuilder<SavedText>& type) {
        type.Field("prefsKey", &SavedText::prefsKey);
    }

    // The entry is filed under prefsKey and holds the asset's name beside the text. For
    // garden.yaml that is "Garden" -> {"garden", text}.
    void GetSaveData(Ostrello::SaveDataMap& data) override {
        data.Set(prefsKey, {name, Ostrello::PersistentData::GetString(prefsKey)});
    }
    // A missing entry, or one whose value is not a text, stores an empty string. The old local
    // text does not survive a load that lacks it.
    void SetSaveData(const Ostrello::SaveDataMap& data) override {
        const Ostrello::SaveDataKeyValuePair* pair = data.Find(prefsKey);
        const auto* text = pair ? std::get_if<std::string>(&pair->value) : nullptr;
        Ostrello::PersistentData::SetString(prefsKey, text ? *text : std::string());
    }

    std::string prefsKey;
};

/// A whole run of the game on content of the test's own: the backend's assets and a first scene that
/// starts the sign-in providers. The backend is the built-in one unless `environment` names another.
class BackendTest : public ::testing::Test {
protected:
    using Environment = std::map<std::string, std::string, std::less<>>;

    // Members are constructed before this body runs, so content_ already has its folder.
    // first.yaml is not written here because Start() builds it from its argument.
    BackendTest() {
        Write("assets/backend/manager.yaml", "FirebaseManager: {debug: true}\n");
        Write("assets/backend/functions.yaml",
              "FirebaseCloudFunction: {gameSlug: ambergrove, debug: true}\n");
        Write("assets/backend/account.yaml", "FirebaseAccountManager: {debug: true}\n");
        Write("assets/backend/player-data.yaml",
              "FirebasePlayerDataManager: {debug: true, saveableAssets: [assets/backend/garden]}\n");
        Write("assets/backend/garden.yaml", "SavedText: {prefsKey: Garden}\n");
        Write("assets/backend/leaderboards.yaml", "FirebaseLeaderboardManager: {debug: true}\n");
        Write("assets/backend/facebook.yaml", "FacebookManager: {}\n");
        Write("assets/backend/google.yaml", "GoogleSignInManager: {webClientId: web-client}\n");
        Write("assets/backend/game-center.yaml", "GameCenterManager: {}\n");
        Write("scenes/build.yaml", "[first]\n");
    }

    // The path is relative to the content folder, and missing parent folders are created. Files
    // meant for the start have to be written before Start().
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path file = content_.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        WriteWhole(file, text);
    }

    /// Starts the game on `data`, with the first scene's extra components (YAML list items).
    void Start(const Environment& environment = {}, const std::string& components = {},
               const std::filesystem::path* data = nullptr) {
        // The extra text is appended as it is, so its indentation decides where it lands. Items
        // indented by six spaces join Root's components; "  - name: ..." at two spaces begins
        // another object beside Root.
        Write("scenes/first.yaml",
              "objects:\n  - name: Root\n    components:\n      - AssetManager: {}\n"
              "      - SocialPlatformInitializer: {socialPlatformManagers: [assets/backend/facebook, "
              "assets/backend/google, assets/backend/game-center]}\n" +
                  components);
        Engine::Application::Options options;
        // Without a folder of the caller's, the fixture's own data_ is used, so starting again
        // after Stop() finds what the earlier run saved.
        options.dataDir = data ? *data : data_.Path();
        options.environment = environment;
        // Set after the caller's environment is copied, so the test's own content folder wins over
        // an entry of the same name.
        options.environment["AMBERGROVE_CONTENT_DIR"] = content_.Path().string();
        options.clock = &clock_;
        options.audio = Engine::AudioOutput::Loopback;
        options.cloud = cloud_;
        // SavedText has to be registered under the name used in garden.yaml, or the content could
        // not refer to it.
        options.registerTypes = [] {
            Ostrello::RegisterFoundationTypes();
            Ostrello::RegisterBackendTypes();
            Engine::TypeRegistry::Add<SavedText, Engine::Asset>("SavedText");
        };
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        // Call Stop() before starting again. The new application is built before the assignment
        // destroys the old one, so otherwise both would exist for a moment on the same folder and
        // clock.
        app_ = std::make_unique<Engine::Application>(std::move(options));
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(app_->Start());
        Frames(2);
        ASSERT_TRUE(Ostrello::AssetManager::AssetsReady());
    }
    /// Starts the backend as a start-up scene would, and lets the sign-in finish.
    void StartBackend() {
        // The manager is initialized before the account manager, whose sign-in then gets ten
        // frames, a third of a second of game time, to finish.
        Ostrello::FirebaseManager::Instance()->Initialize();
        Ostrello::FirebaseAccountManager::Instance()->Initialize();
        Frames(10);
    }
    // The folders, the clock and cloud_ stay as they are. References taken from Cloud() or Auth()
    // end here.
    void Stop() { app_.reset(); }

    // The clock moves by the same 1/30 s that the frame is told, so both agree on the time passed.
    // Needs a started application.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            app_->Frame(1.0 / 30);
            // Answers over loopback sockets take real time.
            if (app_->AwaitsNetwork()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    /// Runs frames until `done` holds, at most five seconds of real time.
    bool FramesUntil(const std::function<bool()>& done) {
        // Real time is used for the limit because clock_ moves only as far as the test moves it.
        // The condition is tested before the first frame, so one that already holds costs no
        // frame.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
        }
        return true;
    }

    Engine::CloudClient& Cloud() { return *app_->Cloud(); }
    Engine::CloudAuth& Auth() { return Cloud().Auth(); }

    // Declared first and so destroyed last: the log still captures while the application shuts
    // down.
    LogCapture log_;
    TemporaryFolder data_;
    TemporaryFolder content_;
    // Time stands still between frames, so a test can compare a stored time with clock_.UtcNow()
    // exactly.
    Engine::ManualClock clock_{Engine::DateTime::Create(2026, 3, 2, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};
    Engine::CloudClient::Options cloud_{};
    // Declared last, so it is destroyed before the folders and the clock it was given a pointer
    // to.
    std::unique_ptr<Engine::Application> app_;
};

}  // namespace Testing
