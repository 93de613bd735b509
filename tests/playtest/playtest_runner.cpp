#include "playtest/playtest_runner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "base/log.h"
#include "engine/graphics/render_system.h"
#include "engine/input/input_state.h"
#include "engine/input/key_code.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/scene/world.h"
#include "platform/preference_store.h"

namespace Playtest {
namespace {

// The game's frame rate; the virtual clock moves by this much a frame.
constexpr double FrameSeconds = 1.0 / 30;

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

bool ParseSeconds(const std::string& text, double& seconds) {
    try {
        std::size_t used = 0;
        seconds = std::stod(text, &used);
        return used == text.size() && seconds >= 0 && std::isfinite(seconds);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

Runner::Runner(Options options, std::ostream& out)
    : options_(std::move(options)), out_(out), clock_(options_.clock) {
    listener_ = Engine::Log::AddListener([this](Engine::Log::Level level, std::string_view) {
        if (level == Engine::Log::Level::Error) ++errors_;
    });
    commands_["wait"] = [this](const Arguments& a) { return Wait(a); };
    commands_["away"] = [this](const Arguments& a) { return Away(a); };
    commands_["restart"] = [this](const Arguments& a) { return Restart(a); };
    commands_["stored"] = [this](const Arguments& a) { return Stored(a); };
    commands_["key"] = [this](const Arguments& a) { return Key(a); };
    commands_["screenshot"] = [this](const Arguments& a) { return Screenshot(a); };
    StartApplication();
}

Runner::~Runner() {
    app_.reset();
    Engine::Log::RemoveListener(listener_);
}

void Runner::StartApplication() {
    Engine::Application::Options app;
    app.dataDir = options_.dataDir;
    app.clock = &clock_;
    app.registerTypes = options_.registerTypes;
    app.graphics = device_.get();
    app_ = std::make_unique<Engine::Application>(std::move(app));
    app_->SetScreenSize({options_.width, options_.height});
    // No window: the scene is drawn only when a command needs its pixels.
    Engine::RenderSystem::Current().drawEveryFrame = false;
    if (!app_->Start()) Engine::Log::Error("the application did not start: no content or no first scene");
}

void Runner::Frames(double seconds) {
    long frames = std::max(1L, std::lround(seconds / FrameSeconds));
    for (long i = 0; i < frames; ++i) {
        clock_.Advance(FrameSeconds);
        app_->Frame(FrameSeconds);
    }
}

bool Runner::Fail(const std::string& why) {
    out_ << "failed: " << why << '\n';
    return false;
}

bool Runner::RunScript(std::istream& script, const std::string& scriptName) {
    std::string line;
    int number = 0;
    bool ok = true;
    while (ok && std::getline(script, line)) {
        ++number;
        if (line.empty() || line.front() == '#') continue;
        if (!RunLine(line)) {
            out_ << scriptName << ':' << number << ": " << line << '\n';
            ok = false;
        }
    }
    if (errors_ > 0) {
        out_ << "failed: " << errors_ << " error" << (errors_ == 1 ? " was" : "s were") << " logged\n";
        ok = false;
    }
    return ok;
}

bool Runner::RunLine(const std::string& line) {
    Arguments words = Split(line);
    if (words.empty()) return true;
    auto command = commands_.find(words.front());
    if (command == commands_.end()) return Fail("unknown command '" + words.front() + "'");
    words.erase(words.begin());
    return command->second(words);
}

bool Runner::Wait(const Arguments& arguments) {
    double seconds = 0;
    if (arguments.size() != 1 || !ParseSeconds(arguments[0], seconds)) return Fail("wait SECONDS");
    Frames(seconds);
    return true;
}

bool Runner::Away(const Arguments& arguments) {
    double seconds = 0;
    if (arguments.size() != 1 || !ParseSeconds(arguments[0], seconds)) return Fail("away SECONDS");
    app_->SetFocus(false);
    app_->SetPaused(true);
    Engine::DateTime later = clock_.UtcNow();
    later.ticks += Engine::TimeSpan::FromSeconds(seconds).ticks;
    clock_.SetCalendar(later);
    app_->SetPaused(false);
    app_->SetFocus(true);
    Frames(FrameSeconds);
    return true;
}

bool Runner::Restart(const Arguments& arguments) {
    if (!arguments.empty()) return Fail("restart takes nothing");
    app_.reset();  // quitting delivers focus loss and pause, and writes the store
    StartApplication();
    Frames(FrameSeconds);
    return true;
}

bool Runner::Stored(const Arguments& arguments) {
    if (arguments.size() != 1) return Fail("stored KEY");
    const Engine::PreferenceStore& store = app_->Preferences();
    const std::string& key = arguments[0];
    switch (store.KindOf(key)) {
        case Engine::PreferenceStore::StoredKind::None:
            out_ << '\n';
            break;
        case Engine::PreferenceStore::StoredKind::Int:
            out_ << store.GetInt(key) << '\n';
            break;
        case Engine::PreferenceStore::StoredKind::Float:
            out_ << store.GetFloat(key) << '\n';
            break;
        case Engine::PreferenceStore::StoredKind::String:
            out_ << store.GetString(key) << '\n';
            break;
    }
    return true;
}

bool Runner::Key(const Arguments& arguments) {
    if (arguments.size() != 1) return Fail("key NAME");
    Engine::KeyCode key = Engine::KeyFromName(arguments[0]);
    if (key == Engine::KeyCode::None) return Fail("no key is named '" + arguments[0] + "'");
    Engine::InputState& input = app_->GetWorld().RunStatic<Engine::InputState>();
    input.KeyDown(key);
    Frames(FrameSeconds);
    input.KeyUp(key);
    Frames(FrameSeconds);
    return true;
}

bool Runner::Screenshot(const Arguments& arguments) {
    if (arguments.size() != 1) return Fail("screenshot FILE");
    if (!device_) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Engine::GraphicsSettings settings;
        settings.windowSize = {options_.width, options_.height};
        settings.visible = false;
        device_ = Engine::GraphicsDevice::Create(settings);
        if (!device_) return Fail("no OpenGL ES 3 device to draw the screenshot with");
        app_->SetGraphicsDevice(device_.get());
        app_->SetScreenSize({options_.width, options_.height});
    }
    Engine::RenderTarget target(*device_, {options_.width, options_.height}, 4);
    Engine::RenderSystem::Current().DrawFrame(&target);
    Engine::Image image = target.ReadPixels(Engine::PixelFormat::Rgb8);
    if (!Engine::WritePngFile(image, arguments[0])) return Fail("cannot write " + arguments[0]);
    return true;
}

}  // namespace Playtest
