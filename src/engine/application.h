#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/maths.h"
#include "engine/audio/audio_device.h"
#include "platform/clock.h"
#include "platform/cloud/cloud_client.h"
#include "platform/folders.h"

namespace Engine {

class ContentLibrary;
class Gallery;
class Notifications;
class UrlOpener;
struct DeviceIdentity;
class GraphicsDevice;
class HttpClient;
class InstanceLock;
class PreferenceStore;
class World;

/// One run of the game: its clock, folders, preference store, world and content, and the frame
/// that the window or the playtest runner drives. A process may end one and start another.
class Application {
public:
    struct Options {
        std::optional<std::filesystem::path> dataDir;  // everything the game writes; default: the user's
        std::filesystem::path executable;              // packaged content is looked for beside it
        Folders::Environment environment;
        const Clock* clock = nullptr;         // null: the machine's clocks
        std::function<void()> registerTypes;  // the game's one list of described classes
        std::string firstScene;               // empty: the first of the build list
        GraphicsDevice* graphics = nullptr;   // none: nothing is drawn until a device is given
        AudioOutput audio = AudioOutput::Speakers;
        CloudClient::Options cloud{};  // the built-in backend's leaderboards and the calls' time-out
        std::optional<std::uint64_t> randomSeed;  // the run's shared draws; none: the system's random bytes
    };

    /// Takes the data folder and opens the store; throws with a message fit for the player when
    /// another copy runs on the same data or the folder cannot be used.
    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static Application* CurrentOrNull() { return current_; }
    /// The game's version, as its build names it ("0.1.0").
    static std::string_view Version();

    /// Loads the content, runs the start-up hooks and loads the first scene; false when there was
    /// no content to load.
    bool Start();
    /// One frame that lasted `seconds` of real time.
    void Frame(double seconds);
    /// What the run still does while it runs no frames (minimised): local notifications that fall
    /// due are sent.
    void Background();
    void SetFocus(bool hasFocus);
    /// Pausing writes the store at once, as the game must expect to be ended while paused.
    void SetPaused(bool paused);
    /// As a phone ends an app: focus is lost, the game pauses, quit hooks run, the store is written.
    void Quit();

    /// Gives the run a device to draw with (the playtest runner makes one only when pixels are needed).
    void SetGraphicsDevice(GraphicsDevice* device);
    /// The window's size changed: art is drawn again when its scale moved enough.
    void SetScreenSize(Vector2Int pixels);

    World& GetWorld() const { return *world_; }
    ContentLibrary& Content() const { return *content_; }
    PreferenceStore& Preferences() const { return *store_; }
    /// What the player must be told about their saved game (a damaged store set aside), handed out
    /// once: later calls give an empty text.
    std::string TakeRecoveryNotice();
    HttpClient& Http() const { return *http_; }
    /// The device services, made when first asked for (the gallery makes the pictures folder).
    Gallery& GetGallery();
    Notifications& GetNotifications();
    UrlOpener& GetUrlOpener();
    const DeviceIdentity& Identity();
    /// The backend client, set up from the run's environment and polled every frame once made; null,
    /// with the reason logged, when it cannot be made.
    CloudClient* Cloud();
    /// Whether the backend's answers are on their way over the network, which takes real time.
    bool AwaitsNetwork() const;
    /// Whether photos asked for are still being written on the gallery's thread.
    bool AwaitsPhotos() const;
    Folders& GetFolders() { return folders_; }
    const Clock& GetClock() const { return *clock_; }

private:
    static inline Application* current_ = nullptr;

    Options options_;
    std::unique_ptr<Clock> ownClock_;
    const Clock* clock_;
    Folders folders_;
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<PreferenceStore> store_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<World> world_;
    std::unique_ptr<ContentLibrary> content_;
    std::unique_ptr<Gallery> gallery_;
    std::unique_ptr<Notifications> notifications_;
    std::unique_ptr<UrlOpener> urlOpener_;
    std::unique_ptr<DeviceIdentity> identity_;
    std::string recoveryNotice_;
    std::unique_ptr<CloudClient> cloud_;
    bool cloudFailed_ = false;
    bool quit_ = false;
};

}  // namespace Engine
