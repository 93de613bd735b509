/*
 * Builds one run of the game, drives its frames and takes it down again. The constructor takes the
 * data folder's lock and opens the store before the world and content exist; Start() then loads
 * content and the first scene, and Frame() polls the services before it steps the world. Gallery,
 * notifications, links and the backend client are made at first use, and the polls skip those not
 * made yet. The destructor goes through Quit() before it releases the parts.
 */
#include "engine/application.h"

#include <utility>

#include "base/log.h"
#include "engine/content/content_library.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/graphics_registration.h"
#include "engine/graphics/render_system.h"
#include "engine/input/input_state.h"
#include "engine/registration.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/world.h"
#include "engine/shared_random.h"
#include "engine/startup_hooks.h"
#include "engine/window/screen.h"
#include "platform/device_identity.h"
#include "platform/gallery.h"
#include "platform/http_client.h"
#include "platform/instance_lock.h"
#include "platform/notifications.h"
#include "platform/preference_store.h"
#include "platform/url_opener.h"

namespace Engine {
namespace {

// The log file keeps this much and one older file beside it.
constexpr std::size_t LogFileBytes = 1 << 20;

}  // namespace

// `clock_` may point at `ownClock_`, so it must stay declared after it. The initialisers read
// `options_`, as the parameter has been moved from by then.
Application::Application(Options options)
    : options_(std::move(options)),
      ownClock_(options_.clock ? nullptr : std::make_unique<SystemClock>()),
      clock_(options_.clock ? options_.clock : ownClock_.get()),
      folders_(options_.dataDir,
               options_.environment.empty() ? Folders::ProcessEnvironment() : options_.environment,
               options_.executable.empty() ? Folders::ExecutablePath() : options_.executable) {
    // Taken first, so a second copy on the same data stops before it touches the log or the store.
    lock_ = std::make_unique<InstanceLock>(folders_.Data());
    Log::OpenFile(folders_.Data() / "ambergrove.log", LogFileBytes);
    store_ = std::make_unique<PreferenceStore>(folders_.Data(), *clock_);
    recoveryNotice_ = store_->RecoveryNotice();
    http_ = std::make_unique<HttpClient>();

    RegisterEngineTypes();
    if (options_.registerTypes) options_.registerTypes();
    world_ = std::make_unique<World>(*clock_);
    if (options_.randomSeed) SeedSharedRandom(*options_.randomSeed);
    world_->AddSystem(world_->RunStatic<InputState>());
    world_->AddSystem(world_->RunStatic<RenderSystem>());
    AudioDeviceOptions audio;
    audio.output = options_.audio;
    AudioDevice::Open(*world_, audio);
    // Needs `world_`: with a device given, this goes on to SetScreenSize(), which writes to the
    // world's run statics.
    SetGraphicsDevice(options_.graphics);
    content_ = std::make_unique<ContentLibrary>();
    AddEngineImporters(*content_, folders_.RenderedSounds());
    world_->SetSceneSource(content_.get());
    // Set last, so a constructor that throws does not leave a dead application as the current one.
    current_ = this;
}

Application::~Application() {
    Quit();
    // Calls under way end here without their callbacks, so quitting never waits for the backend.
    if (cloud_) cloud_->Shutdown();
    World::Current().RunStatic<RenderSystem>();  // made before the world goes, so it is not made during
    // Objects go before the assets they refer to; the store last, since their end hooks may write it.
    world_.reset();
    content_.reset();
    gallery_.reset();  // finishes the photos already queued
    notifications_.reset();
    urlOpener_.reset();
    cloud_.reset();
    http_.reset();
    store_.reset();
    Log::CloseFile();
    lock_.reset();
    // Checked because another application may have made itself current since.
    if (current_ == this) current_ = nullptr;
}

Application& Application::Current() {
    if (!current_) throw std::logic_error("no application is running");
    return *current_;
}

std::string Application::TakeRecoveryNotice() { return std::exchange(recoveryNotice_, {}); }

// Also false when the world turns down the first scene, by which time the start-up hooks have run.
bool Application::Start() {
    const std::filesystem::path& folder = folders_.Content();
    if (!content_->LoadFolder(folder)) return false;
    StartupHooks::RunAll();
    bool requested =
        options_.firstScene.empty() ? world_->LoadScene(0) : world_->LoadScene(options_.firstScene);
    // Handles the scene request made above without waiting for the first Frame().
    world_->ProcessSceneRequests();
    return requested;
}

void Application::SetGraphicsDevice(GraphicsDevice* device) {
    GraphicsContext::Current().device = device;
    // Without a device the last known screen size stays in force.
    if (device) SetScreenSize(device->DrawableSize());
}

void Application::SetScreenSize(Vector2Int pixels) {
    world_->RunStatic<ScreenState>().size = pixels;
    world_->RunStatic<InputState>().SetScreenSize(pixels);
    GraphicsContext& graphics = GraphicsContext::Current();
    // The art is laid out for a 1080 x 1920 portrait screen; the shorter side sets the scale.
    float scale = std::max(
        0.05f, std::min(static_cast<float>(pixels.x) / 1080.0f, static_cast<float>(pixels.y) / 1920.0f));
    // Compares with the last scale taken, not the last size seen, so small steps add up. From
    // scale 1 at a height of 1920, a width of 1040 (0.963) changes nothing, but going on to 1000
    // (0.926) takes the new scale and raises the generation.
    if (std::abs(scale - graphics.artScale) > graphics.artScale * 0.05f) {
        graphics.artScale = scale;
        graphics.artGeneration++;
    }
}

Gallery& Application::GetGallery() {
    if (!gallery_) gallery_ = std::make_unique<Gallery>(folders_.Pictures());
    return *gallery_;
}

Notifications& Application::GetNotifications() {
    if (!notifications_) notifications_ = std::make_unique<Notifications>("Ambergrove");
    return *notifications_;
}

UrlOpener& Application::GetUrlOpener() {
    if (!urlOpener_) urlOpener_ = std::make_unique<UrlOpener>();
    return *urlOpener_;
}

std::string_view Application::Version() { return AMBERGROVE_VERSION_TEXT; }

const DeviceIdentity& Application::Identity() {
    if (!identity_)
        identity_ = std::make_unique<DeviceIdentity>(
            DeviceIdentity::Load(folders_.Data(), "ambergrove", std::string(Version())));
    return *identity_;
}

CloudClient* Application::Cloud() {
    // Creation is tried once: after a failure, later calls give null without trying or logging
    // again.
    if (cloud_ || cloudFailed_) return cloud_.get();
    const Folders::Environment& environment =
        options_.environment.empty() ? Folders::ProcessEnvironment() : options_.environment;
    try {
        cloud_ = std::make_unique<CloudClient>(CloudSettings::FromEnvironment(environment),
                                               folders_.PersistentData(), *clock_, options_.cloud);
    } catch (const std::exception& error) {
        cloudFailed_ = true;
        Log::Error("The backend client cannot start: {}", error.what());
    }
    return cloud_.get();
}

// Asking does not make the client; until Cloud() has made one, nothing is awaited.
bool Application::AwaitsNetwork() const { return cloud_ && cloud_->AwaitsNetwork(); }
bool Application::AwaitsPhotos() const { return gallery_ && gallery_->Saving(); }

void Application::Frame(double seconds) {
    // Polled before the world steps, so what the polls deliver is there for the same frame. The
    // store ends its frame last, after whatever the step wrote.
    http_->Poll();
    if (cloud_) cloud_->Poll();
    if (gallery_) gallery_->Poll();
    if (notifications_) notifications_->Poll(clock_->LocalNow());
    world_->Step(seconds);
    store_->EndFrame();
}

void Application::Background() {
    if (notifications_) notifications_->Poll(clock_->LocalNow());
}

void Application::SetFocus(bool hasFocus) { world_->SetFocus(hasFocus); }

void Application::SetPaused(bool paused) {
    world_->SetPaused(paused);
    AudioDevice::Of(*world_).SuspendOutput(paused);
    // Comes after the world has been told, so that what it stores on being paused is written too.
    if (paused) store_->Flush();
}

void Application::Quit() {
    if (quit_) return;
    // Set before the hooks run, so a hook that calls Quit() does not start it over; the
    // destructor's call also ends here after an earlier Quit().
    quit_ = true;
    SetFocus(false);
    SetPaused(true);
    world_->Quit();
    // SetPaused() has flushed already; this second flush catches what the world's quit wrote.
    store_->Flush();
}

}  // namespace Engine
