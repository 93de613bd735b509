#include "engine/application.h"

#include "base/log.h"
#include "engine/content/content_library.h"
#include "engine/input/input_state.h"
#include "engine/registration.h"
#include "engine/scene/world.h"
#include "engine/startup_hooks.h"
#include "platform/http_client.h"
#include "platform/instance_lock.h"
#include "platform/preference_store.h"

namespace Engine {
namespace {

// The log file keeps this much and one older file beside it.
constexpr std::size_t LogFileBytes = 1 << 20;

}  // namespace

Application::Application(Options options)
    : options_(std::move(options)),
      ownClock_(options_.clock ? nullptr : std::make_unique<SystemClock>()),
      clock_(options_.clock ? options_.clock : ownClock_.get()),
      folders_(options_.dataDir, options_.environment.empty() ? Folders::ProcessEnvironment() : options_.environment,
               options_.executable.empty() ? Folders::ExecutablePath() : options_.executable) {
    lock_ = std::make_unique<InstanceLock>(folders_.Data());
    Log::OpenFile(folders_.Data() / "ambergrove.log", LogFileBytes);
    store_ = std::make_unique<PreferenceStore>(folders_.Data(), *clock_);
    if (!store_->RecoveryNotice().empty()) Log::Warning("{}", store_->RecoveryNotice());
    http_ = std::make_unique<HttpClient>();

    RegisterEngineTypes();
    if (options_.registerTypes) options_.registerTypes();
    world_ = std::make_unique<World>(*clock_);
    world_->AddSystem(world_->RunStatic<InputState>());
    content_ = std::make_unique<ContentLibrary>();
    world_->SetSceneSource(content_.get());
    current_ = this;
}

Application::~Application() {
    Quit();
    // Objects go before the assets they refer to; the store last, since their end hooks may write it.
    world_.reset();
    content_.reset();
    http_.reset();
    store_.reset();
    Log::CloseFile();
    lock_.reset();
    if (current_ == this) current_ = nullptr;
}

Application& Application::Current() {
    if (!current_) throw std::logic_error("no application is running");
    return *current_;
}

bool Application::Start() {
    const std::filesystem::path& folder = folders_.Content();
    if (!content_->LoadFolder(folder)) return false;
    StartupHooks::RunAll();
    bool requested = options_.firstScene.empty() ? world_->LoadScene(0) : world_->LoadScene(options_.firstScene);
    world_->ProcessSceneRequests();
    return requested;
}

void Application::Frame(double seconds) {
    http_->Poll();
    world_->Step(seconds);
    store_->EndFrame();
}

void Application::SetFocus(bool hasFocus) { world_->SetFocus(hasFocus); }

void Application::SetPaused(bool paused) {
    world_->SetPaused(paused);
    if (paused) store_->Flush();
}

void Application::Quit() {
    if (quit_) return;
    quit_ = true;
    SetFocus(false);
    SetPaused(true);
    world_->Quit();
    store_->Flush();
}

}  // namespace Engine
