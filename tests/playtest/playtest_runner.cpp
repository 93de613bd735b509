/*
 * Plays a script of one-line commands against the real application, in one process and without a
 * window. RunScript reads the lines, RunLines walks them and unrolls the repeats, and RunLine
 * looks the first word up in a table of handlers, which return false through Fail to stop the
 * script. Nearly all play goes through Frames, which moves the virtual clock and the application
 * together, so a script's seconds are game time. The application is rebuilt by the restarting
 * commands, while the clock, the options, the error count and the graphics device carry on. That
 * device is made only when a command first needs it.
 */
#include "playtest/playtest_runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string_view>
#include <thread>

#include "base/log.h"
#include "base/random.h"
#include "engine/graphics/render_system.h"
#include "engine/input/input_state.h"
#include "engine/input/key_code.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/text.h"
#include "platform/preference_store.h"
#include "playtest/autoplay.h"
#include "playtest/garden_tools.h"
#include "playtest/layout_check.h"
#include "playtest/screen_box.h"
#include "support/resident_libraries.h"

namespace Playtest {
namespace {

// A scene loaded at the end of the last frame has not been laid out yet; the next frame lays it
// out before its input reaches the interface. Rectangles are read as that input will meet them.
void LayOutInterface() { Engine::CanvasSystem::Current().Update(); }

// A text counts as visible by its own state alone: active, not fully transparent and not empty.
// Its place on the screen and the alpha of groups above it are not looked at.
std::vector<Engine::Text*> VisibleTexts() {
    std::vector<Engine::Text*> visible;
    for (Engine::Text* text : Engine::World::Current().FindObjectsOfType<Engine::Text>())
        if (text->IsActiveAndEnabled() && text->color.a > 0 && !text->text.empty()) visible.push_back(text);
    return visible;
}

// Where the game notes that its opening teaser has been seen. The runner's starts are those of a
// player who has seen it, so that scripts meet the garden at once; `first-start` plays it.
constexpr std::string_view TeaserSeenKey = "TeaserTutrorial";

// The game's frame rate; the virtual clock moves by this much a frame.
constexpr double FrameSeconds = 1.0 / 30;

// The screens the game is laid out for: phones of two shapes, a high-density one, and a landscape
// desktop window.
constexpr Engine::Vector2Int ScreenSizes[] = {{540, 960}, {1080, 1920}, {1080, 2400}, {1280, 720}};

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

// Takes the whole word or nothing: "5s" is refused because stod stops after one character, and
// negative, infinite and NaN values are refused too. `seconds` may have been overwritten even when
// the answer is false, so callers must not use it then.
bool ParseSeconds(const std::string& text, double& seconds) {
    try {
        std::size_t used = 0;
        seconds = std::stod(text, &used);
        return used == text.size() && seconds >= 0 && std::isfinite(seconds);
    } catch (const std::exception&) {
        return false;
    }
}

// The words of TEXT [SECONDS] joined into the text, and the seconds, when given, into `limit`.
std::string TextAndLimit(const std::vector<std::string>& arguments, double& limit) {
    std::vector<std::string> words = arguments;
    double seconds = 0;
    // A lone number is the text itself, and otherwise a last word that parses is taken as the
    // limit. So "until 5" looks for "5", "until Level 3" looks for "Level" for 3 seconds, and
    // "until Level 3 10" looks for "Level 3" for 10. Parsing into a local leaves the caller's
    // default limit alone when the last word is no number.
    if (words.size() > 1 && ParseSeconds(words.back(), seconds)) {
        limit = seconds;
        words.pop_back();
    }
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

}  // namespace

Runner::Runner(Options options, std::ostream& out)
    : options_(std::move(options)), out_(out), clock_(options_.clock) {
    // Registered before the application starts, so that errors logged during the start count
    // against the script as well.
    listener_ = Engine::Log::AddListener([this](Engine::Log::Level level, std::string_view) {
        if (level == Engine::Log::Level::Error) ++errors_;
    });
    commands_["wait"] = [this](const Arguments& a) { return Wait(a); };
    commands_["away"] = [this](const Arguments& a) { return Away(a); };
    commands_["restart"] = [this](const Arguments& a) { return Restart(a); };
    commands_["stored"] = [this](const Arguments& a) { return Stored(a); };
    commands_["key"] = [this](const Arguments& a) { return Key(a); };
    commands_["screenshot"] = [this](const Arguments& a) { return Screenshot(a); };
    commands_["draw"] = [this](const Arguments& a) { return Draw(a); };
    commands_["tap"] = [this](const Arguments& a) { return Tap(a); };
    commands_["drag"] = [this](const Arguments& a) { return Drag(a); };
    commands_["until"] = [this](const Arguments& a) { return Until(a); };
    commands_["dump"] = [this](const Arguments& a) { return Dump(a); };
    commands_["monkey"] = [this](const Arguments& a) { return Monkey(a); };
    commands_["complete-garden"] = [this](const Arguments& a) { return CompleteGarden(a); };
    commands_["feed-garden"] = [this](const Arguments& a) { return FeedGarden(a); };
    commands_["plots"] = [this](const Arguments& a) { return Plots(a); };
    commands_["plot"] = [this](const Arguments& a) { return Plot(a); };
    commands_["first-start"] = [this](const Arguments& a) { return FirstStart(a); };
    commands_["gone"] = [this](const Arguments& a) { return Gone(a); };
    commands_["visitor"] = [this](const Arguments& a) { return Visitor(a); };
    commands_["autoplay"] = [this](const Arguments& a) { return Autoplay(a); };
    commands_["size"] = [this](const Arguments& a) { return Size(a); };
    commands_["skip-tutorials"] = [this](const Arguments& a) { return SkipTutorials(a); };
    commands_["layout"] = [this](const Arguments& a) { return Layout(a); };
    StartApplication();
}

// The application goes first, while the clock, the device and the options it was given still
// exist. The listener holds a pointer to this runner and has to be removed before the runner is
// gone.
Runner::~Runner() {
    app_.reset();
    Engine::Log::RemoveListener(listener_);
}

// Builds and starts an application from the current options; the constructor and each restart come
// through here. The device is null until a command has asked for pixels, and from then on each new
// application receives the same one.
void Runner::StartApplication() {
    Engine::Application::Options app;
    app.dataDir = options_.dataDir;
    app.clock = &clock_;
    app.registerTypes = options_.registerTypes;
    app.cloud = options_.cloud;
    app.graphics = device_.get();
    app.audio = Engine::AudioOutput::Loopback;  // no sound card; the mix can still be heard
    // The game's own draws follow the seed too, each start its own, so a script plays the same way
    // every time.
    app.randomSeed = (std::uint64_t{options_.seed} << 16) + starts_++;
    // Shifting the seed by 16 bits leaves room for the start's number: seed 1 gives 65536 plus
    // that number and seed 2 gives 131072 plus it, so neighbouring seeds do not share values until
    // 65536 starts have been made.
    app_ = std::make_unique<Engine::Application>(std::move(app));
    app_->SetScreenSize({options_.width, options_.height});
    // Written before Start, so that the opening scene already finds the key. The flag from
    // `first-start` holds for one start only and is cleared below, after which later starts count
    // as those of a returning player.
    if (!firstStart_ && !app_->Preferences().HasKey(TeaserSeenKey))
        app_->Preferences().SetInt(TeaserSeenKey, 1);
    firstStart_ = false;
    // No window: the scene is drawn only when a command needs its pixels.
    Engine::RenderSystem::Current().drawEveryFrame = false;
    // A failed start does not throw or stop the script here; it is logged as an error, which the
    // listener counts and RunScript turns into a failure at the end.
    if (!app_->Start()) Engine::Log::Error("the application did not start: no content or no first scene");
}

void Runner::Frames(double seconds) {
    long frames = std::max(1L, std::lround(seconds / FrameSeconds));
    for (long i = 0; i < frames; ++i) {
        // The manual clock runs ahead of real time, except while the backend's answers are on their
        // way over the network or photos are being written: then each frame lasts as long as it
        // says, so they can arrive.
        if (app_->AwaitsNetwork() || app_->AwaitsPhotos())
            std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
        // The clock moves first, so that the frame sees the time it ends at and not that of the
        // frame before.
        clock_.Advance(FrameSeconds);
        app_->Frame(FrameSeconds);
    }
}

void Runner::CatchUp() {
    // The trees' own threads keep real time while the frames outrun it: before pixels are wanted,
    // each runs a pass, and a frame takes what they made.
    CatchUpWithTrees();
    Frames(FrameSeconds);
}

// Returns false so that a handler can report and stop in one statement, as in `return Fail(...)`.
// The script's name and line number are added by RunLines.
bool Runner::Fail(const std::string& why) {
    out_ << "failed: " << why << '\n';
    return false;
}

bool Runner::RunScript(std::istream& script, const std::string& scriptName) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(script, line);) lines.push_back(line);
    std::size_t next = 0;
    bool ok = RunLines(lines, next, scriptName);
    if (ok && next < lines.size()) {
        out_ << "failed: 'end' without 'repeat'\n"
             << scriptName << ':' << next + 1 << ": " << lines[next] << '\n';
        ok = false;
    }
    // Checked even when the commands all passed: a logged error fails the script by itself. The
    // count covers the runner's whole life and is not reset between scripts.
    if (errors_ > 0) {
        out_ << "failed: " << errors_ << " error" << (errors_ == 1 ? " was" : "s were") << " logged\n";
        ok = false;
    }
    return ok;
}

// Runs lines from `next` up to the 'end' of the block (inside a repeat) or the end of the script,
// and leaves `next` on that 'end'. A `repeat N` line runs its block N times.
bool Runner::RunLines(const std::vector<std::string>& lines, std::size_t& next,
                      const std::string& scriptName) {
    while (next < lines.size()) {
        const std::string& line = lines[next];
        Arguments words = Split(line);
        // The test for an empty line has to come before front(). A comment must have its '#' in
        // the first column; after a space it would be looked up as a command. The test on the
        // words skips lines that hold only blanks.
        if (line.empty() || line.front() == '#' || words.empty()) {
            ++next;
            continue;
        }
        if (words.front() == "end") return true;
        if (words.front() != "repeat") {
            if (!RunLine(line)) {
                // Printed only where the line itself ran. The calls around it just pass false on,
                // so a failure deep inside nested repeats names its line once.
                out_ << scriptName << ':' << next + 1 << ": " << line << '\n';
                return false;
            }
            ++next;
            continue;
        }
        const std::size_t start = next;
        long times = 0;
        // A missing count, a surplus word or a word that is no number leaves `times` at 0, which
        // falls into the usage message below.
        if (words.size() == 2) times = std::strtol(words[1].c_str(), nullptr, 10);
        if (times < 1) {
            Fail("repeat TIMES, then the lines to repeat and 'end'");
            out_ << scriptName << ':' << start + 1 << ": " << line << '\n';
            return false;
        }
        for (long i = 0; i < times; ++i) {
            // Each round starts again just below the 'repeat' line. With 'repeat 3' at index 4 and
            // its 'end' at index 7, all three rounds run from 5 and leave `next` at 7, and the
            // step after the loop moves on to 8. A nested repeat does the same within its own
            // call, and so steps past its own 'end'.
            next = start + 1;
            if (!RunLines(lines, next, scriptName)) return false;
            // Success with no lines left means that the block met no 'end'. This is noticed only
            // after the block has played once, so its commands have already had their effect.
            if (next >= lines.size()) {
                Fail("'repeat' without 'end'");
                out_ << scriptName << ':' << start + 1 << ": " << line << '\n';
                return false;
            }
        }
        ++next;  // past the block's 'end'
    }
    return true;
}

bool Runner::RunLine(const std::string& line) {
    Arguments words = Split(line);
    if (words.empty()) return true;
    auto command = commands_.find(words.front());
    if (command == commands_.end()) return Fail("unknown command '" + words.front() + "'");
    // The handlers receive only what follows the command's name, so their argument counts leave
    // the name out.
    words.erase(words.begin());
    return command->second(words);
}

bool Runner::Wait(const Arguments& arguments) {
    double seconds = 0;
    if (arguments.size() != 1 || !ParseSeconds(arguments[0], seconds)) return Fail("wait SECONDS");
    Frames(seconds);
    return true;
}

// Acts out a player who leaves the game and comes back: focus loss, pause, a jump of the calendar,
// then the same two undone in reverse order. No frames are played in between, so `away 3600` shows
// the game an hour's gap and costs one frame, which lets it respond to the return.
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
    // The old application has to be gone by now: it writes the store on quitting, and the new one
    // reads that same folder.
    StartApplication();
    Frames(FrameSeconds);
    return true;
}

// Deleting the key is not enough, as StartApplication would write it again; the flag stops that
// for the coming start. The argument list is known to be empty here, so Restart accepts it.
bool Runner::FirstStart(const Arguments& arguments) {
    if (!arguments.empty()) return Fail("first-start takes nothing");
    app_->Preferences().DeleteKey(TeaserSeenKey);
    firstStart_ = true;
    return Restart(arguments);
}

bool Runner::SkipTutorials(const Arguments& arguments) {
    if (!arguments.empty()) return Fail("skip-tutorials takes nothing");
    // A count of zero fails the script, which would otherwise go on as if there had been something
    // to skip.
    if (MarkTutorialsDone() == 0) return Fail("the scene has no tutorials to skip");
    return Restart({});
}

bool Runner::Stored(const Arguments& arguments) {
    if (arguments.size() != 1) return Fail("stored KEY");
    const Engine::PreferenceStore& store = app_->Preferences();
    const std::string& key = arguments[0];
    // The kind is asked first because each kind has its own getter. A key that is not stored
    // prints an empty line and still succeeds, so in the output it looks the same as a stored
    // empty string.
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
    // Down and up fall in different frames, so that the game has a frame in which the key is held
    // and another in which it is released.
    input.KeyDown(key);
    Frames(FrameSeconds);
    input.KeyUp(key);
    Frames(FrameSeconds);
    return true;
}

// Finds the point to touch for a target, trying in turn "x,y" coordinates, an object found by the
// world under that string, an active object of that name, and a visible text that equals it
// entirely. The point counts from the bottom left.
bool Runner::Locate(const std::string& target, Engine::Vector2& point) {
    float x = 0;
    float y = 0;
    char extra = 0;
    // The extra %c catches anything after the second number: "12,30" converts two items and is a
    // point, while "12,30a" converts three and is looked up as a name. On a screen 960 high,
    // "100,200" becomes the point (100, 760). Coordinates are not held to the screen and never
    // fail.
    if (std::sscanf(target.c_str(), "%f,%f%c", &x, &y, &extra) == 2) {
        point = {x, static_cast<float>(options_.height) - y};
        return true;
    }
    Engine::World& world = app_->GetWorld();
    Engine::SceneObject* object = world.FindObject(target);
    if (!object) {
        world.ForEachActiveObject([&](Engine::SceneObject& each) {
            if (each.name == target) object = &each;
            return !object;
        });
    }
    if (!object) {
        for (Engine::Text* text : VisibleTexts())
            if (text->text == target) {
                object = &text->GetSceneObject();
                break;
            }
    }
    ScreenBox box;
    // The box must be read after the layout, or an object of a freshly loaded scene would be
    // touched where it stood before being laid out.
    LayOutInterface();
    if (!object || !object->ActiveInHierarchy() || !ScreenBoxOf(*object, box)) return false;
    point = box.Centre();
    return true;
}

// Presses and releases at the target's centre. The words are joined with single spaces, so that
// names and texts of several words need no quotes.
bool Runner::Tap(const Arguments& arguments) {
    if (arguments.empty()) return Fail("tap TARGET");
    std::string target;
    for (const std::string& word : arguments) target += (target.empty() ? "" : " ") + word;
    Engine::Vector2 point;
    if (!Locate(target, point)) return Fail("nothing visible is called '" + target + "'");
    // Where the window's would: the interface decides what, if anything, is under the finger.
    Engine::InputState& input = app_->GetWorld().RunStatic<Engine::InputState>();
    // The press and the release each get a frame of their own. The point is found once and kept,
    // so the release lands where the press did even if the target has moved.
    input.PointerDown(0, point);
    Frames(FrameSeconds);
    input.PointerUp(0, point);
    Frames(FrameSeconds);
    return true;
}

bool Runner::Drag(const Arguments& arguments) {
    double dx = 0;
    double dy = 0;
    if (arguments.size() < 3) return Fail("drag TARGET DX DY");
    std::string target;
    // The last two words are the distances and all before them name the target: in "drag Seed Bag
    // 0 80" the target is "Seed Bag".
    for (std::size_t i = 0; i + 2 < arguments.size(); ++i)
        target += (target.empty() ? "" : " ") + arguments[i];
    try {
        dx = std::stod(arguments[arguments.size() - 2]);
        dy = std::stod(arguments.back());
    } catch (const std::exception&) {
        return Fail("drag TARGET DX DY, with DX and DY in pixels");
    }
    Engine::Vector2 start;
    if (!Locate(target, start)) return Fail("nothing visible is called '" + target + "'");
    Engine::InputState& input = app_->GetWorld().RunStatic<Engine::InputState>();
    input.PointerDown(0, start);
    Frames(FrameSeconds);
    // The finger travels in eight equal moves, one a frame, so that the game sees a path and not a
    // jump. With DY 80 from a height of 500, the moves go to 490, 480 and so on down to 420, where
    // the finger is then lifted.
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // DY counts down the screen, as in a screenshot.
        Engine::Vector2 at =
            start + Engine::Vector2(static_cast<float>(dx * i / steps), static_cast<float>(-dy * i / steps));
        input.PointerMove(0, at);
        Frames(FrameSeconds);
    }
    input.PointerUp(0, start + Engine::Vector2(static_cast<float>(dx), static_cast<float>(-dy)));
    Frames(FrameSeconds);
    return true;
}

// Waits for a visible text that contains the wanted one, where Locate asks for the whole text. The
// first look comes before any frame, so a text already shown costs no time. The limit is in game
// seconds.
bool Runner::Until(const Arguments& arguments) {
    if (arguments.empty()) return Fail("until TEXT [SECONDS]");
    double limit = 10;
    const std::string wanted = TextAndLimit(arguments, limit);
    for (double waited = 0; waited <= limit; waited += FrameSeconds) {
        for (Engine::Text* text : VisibleTexts())
            if (text->text.find(wanted) != std::string::npos) return true;
        Frames(FrameSeconds);
    }
    return Fail("no visible text held '" + wanted + "' within " + std::to_string(limit) + " seconds");
}

bool Runner::Visitor(const Arguments& arguments) {
    double limit = 10;
    if (arguments.size() > 1 || (arguments.size() == 1 && !ParseSeconds(arguments[0], limit)))
        return Fail("visitor [SECONDS]");
    // Read once, before the loop: the frames played here do not change the runner's screen size.
    const Engine::Vector2 screen(static_cast<float>(options_.width), static_cast<float>(options_.height));
    for (double waited = 0; waited <= limit; waited += FrameSeconds) {
        if (VisitorInView(screen)) return true;
        Frames(FrameSeconds);
    }
    return Fail("no visitor came into view within " + std::to_string(limit) + " seconds");
}

// The reverse of `until`: passes at the first look that finds no visible text holding the words.
// That includes a text that has not appeared yet, so a script that means "came and went" needs an
// `until` before it.
bool Runner::Gone(const Arguments& arguments) {
    if (arguments.empty()) return Fail("gone TEXT [SECONDS]");
    double limit = 10;
    const std::string unwanted = TextAndLimit(arguments, limit);
    for (double waited = 0; waited <= limit; waited += FrameSeconds) {
        bool shown = false;
        for (Engine::Text* text : VisibleTexts())
            shown = shown || text->text.find(unwanted) != std::string::npos;
        if (!shown) return true;
        Frames(FrameSeconds);
    }
    return Fail("a visible text still held '" + unwanted + "' after " + std::to_string(limit) + " seconds");
}

bool Runner::Dump(const Arguments& arguments) {
    if (!arguments.empty()) return Fail("dump takes nothing");
    LayOutInterface();
    // Prints one line for an object, or nothing when it has no box on the screen. On a screen 960
    // high, a box from (20, 860) to (120, 900) is printed as 20,60 100x40, the 60 being 960 less
    // its top edge.
    auto print = [&](const char* kind, const std::string& what, Engine::SceneObject& object) {
        ScreenBox box;
        if (!ScreenBoxOf(object, box)) return;
        // Rectangles as in a screenshot: from the top left, x, y, width, height.
        out_ << kind << " \"" << what << "\" " << std::lround(box.left) << ','
             << std::lround(options_.height - box.top) << ' ' << std::lround(box.right - box.left) << 'x'
             << std::lround(box.top - box.bottom) << '\n';
    };
    for (Engine::Text* text : VisibleTexts()) print("text", text->text, text->GetSceneObject());
    for (Engine::Selectable* control : app_->GetWorld().FindObjectsOfType<Engine::Selectable>())
        if (control->IsActiveAndEnabled() && control->IsInteractable())
            print("control", control->GetSceneObject().Path(), control->GetSceneObject());
    return true;
}

bool Runner::Monkey(const Arguments& arguments) {
    long count = 0;
    try {
        // A wrong number of arguments and a word that is no number both become -1 and get the
        // usage message. A count of 0 is accepted and plays nothing.
        count = arguments.size() == 1 ? std::stol(arguments[0]) : -1;
    } catch (const std::exception&) {
        count = -1;
    }
    if (count < 0) return Fail("monkey COUNT");
    // Random but repeatable: the same seed plays the same session.
    Engine::Random random(options_.seed);
    static constexpr Engine::KeyCode keys[] = {Engine::KeyCode::Escape,     Engine::KeyCode::Space,
                                               Engine::KeyCode::Return,     Engine::KeyCode::LeftArrow,
                                               Engine::KeyCode::RightArrow, Engine::KeyCode::LeftShift};
    auto somewhere = [&] {
        return std::to_string(random.Range(0, options_.width)) + "," +
               std::to_string(random.Range(0, options_.height));
    };
    for (long step = 0; step < count; ++step) {
        int roll = random.Range(0, 100);
        bool ok = true;
        // The limits are cumulative: of 100 rolls, 0 to 49 tap, 50 to 64 drag, 65 to 74 press a
        // key, 75 to 89 wait, 90 to 94 go away for a while, and the rest change the screen size.
        if (roll < 50) {
            // The target is a pair of coordinates, which Locate accepts without looking for an
            // object, so a tap on an empty place is a step like the others and not a failure.
            ok = Tap({somewhere()});
        } else if (roll < 65) {
            ok = Drag({somewhere(), std::to_string(random.Range(-300, 300)),
                       std::to_string(random.Range(-300, 300))});
        } else if (roll < 75) {
            // The bound is the number of entries in `keys` and has to change with it.
            ok = Key({std::string(Engine::KeyName(keys[random.Range(0, 6)]))});
        } else if (roll < 90) {
            Frames(random.Range(0.1f, 3.0f));
        } else if (roll < 95) {
            ok = Away({std::to_string(random.Range(1, 600))});
        } else {
            Engine::Vector2Int size = ScreenSizes[random.Range(0, static_cast<int>(std::size(ScreenSizes)))];
            // The options follow the application's size because later points are drawn from them
            // and flipped by their height. The last size chosen stays in force after the command
            // ends.
            options_.width = size.x;
            options_.height = size.y;
            app_->SetScreenSize(size);
            Frames(FrameSeconds);
        }
        if (!ok) return Fail("monkey step " + std::to_string(step + 1));
    }
    return true;
}

bool Runner::CompleteGarden(const Arguments& arguments) {
    // As long as a level-up's effects last, as in play, where no tree grows twice in a moment.
    double seconds = 2;
    if (arguments.size() > 1 || (arguments.size() == 1 && !ParseSeconds(arguments[0], seconds)))
        return Fail("complete-garden [SECONDS between levels]");
    std::string why;
    // The namespace has to be written out, as the plain name would mean this member function. The
    // callback plays the given seconds whenever the garden tool asks for a pause, so the tool
    // itself needs no clock.
    if (!Playtest::CompleteGarden(
            app_->Content(), [&] { Frames(seconds); }, why))
        return Fail(why);
    Frames(FrameSeconds);  // the last level's record reaches the store
    return true;
}

bool Runner::FeedGarden(const Arguments& arguments) {
    double taps = 0;
    // The seconds parser already refuses negative and malformed numbers; the added tests ask for a
    // whole number of at least 1, so "3" passes while "2.5" and "0" do not.
    if (arguments.size() < 2 || !ParseSeconds(arguments[0], taps) || taps < 1 || taps != std::floor(taps))
        return Fail("feed-garden TAPS NUTRIENT...");
    std::string why;
    if (!Playtest::FeedGarden({arguments.begin() + 1, arguments.end()}, static_cast<int>(taps), why))
        return Fail(why);
    Frames(FrameSeconds);  // the records reach the store
    return true;
}

bool Runner::Plots(const Arguments& arguments) {
    if (!arguments.empty()) return Fail("plots takes nothing");
    for (const PlotState& plot : Playtest::Plots()) out_ << Describe(plot) << '\n';
    return true;
}

// Checks one plot against an expected description, and on request against a least number of
// charges.
bool Runner::Plot(const Arguments& arguments) {
    long index = -1;
    if (arguments.size() >= 2) index = std::strtol(arguments[0].c_str(), nullptr, 10);
    std::string wanted;
    double charges = -1;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // "charges N" counts as the condition only as the last two words; anywhere else the word
        // belongs to the description. For "plot 2 Oak 3/5 charges 4" the wanted text is "Oak 3/5"
        // and the least charge 4. Without it the bound stays at -1, which no count of zero or more
        // falls below.
        if (arguments[i] == "charges" && i + 2 == arguments.size() && ParseSeconds(arguments[i + 1], charges))
            break;
        wanted += (wanted.empty() ? "" : " ") + arguments[i];
    }
    if (index < 0 || wanted.empty())
        return Fail("plot INDEX SEED LEVEL/LEVELS [charges AT-LEAST], or plot INDEX empty");
    for (const PlotState& plot : Playtest::Plots()) {
        if (plot.index != index) continue;
        const std::string line = Describe(plot);
        // Printed before the comparisons, so that a failure shows what the plot really holds. The
        // match below is on the whole line, so the script must use the same words and spacing as
        // `plots` prints.
        out_ << line << ", " << plot.charges << " charges\n";
        if (line != "plot " + std::to_string(index) + ": " + wanted)
            return Fail("plot " + std::to_string(index) + " is not " + wanted);
        if (plot.charges < charges)
            return Fail("plot " + std::to_string(index) + " has fewer than " + arguments.back() + " charges");
        return true;
    }
    return Fail("there is no plot " + std::to_string(index));
}

bool Runner::EnsureDevice() {
    // Made once and kept by the runner. Later commands and restarts use the same device, and
    // scripts that never need pixels run without one.
    if (device_) return true;
    // Set before the device is created, as SDL reads it when its video starts. The last argument,
    // 0, keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::GraphicsSettings settings;
    settings.windowSize = {options_.width, options_.height};
    settings.visible = false;
    device_ = Engine::GraphicsDevice::Create(settings);
    if (!device_) return Fail("no OpenGL ES 3 device to draw with");
    Testing::KeepLoadedLibrariesResident();
    // The running application was built without a device and is handed it here; one built later
    // gets it from StartApplication.
    app_->SetGraphicsDevice(device_.get());
    app_->SetScreenSize({options_.width, options_.height});
    if (!firstStart_ && !app_->Preferences().HasKey(TeaserSeenKey))
        app_->Preferences().SetInt(TeaserSeenKey, 1);
    firstStart_ = false;
    // One frame with the device, so that what waited for one to draw with (a backdrop) is drawn.
    Frames(FrameSeconds);
    return true;
}

bool Runner::Screenshot(const Arguments& arguments) {
    if (arguments.size() != 1) return Fail("screenshot FILE");
    // EnsureDevice has already printed its reason, so nothing is added here.
    if (!EnsureDevice()) return false;
    CatchUp();
    Engine::RenderTarget target(*device_, {options_.width, options_.height}, 4);
    // Drawn by hand into the target, because ordinary frames in the runner are not drawn. CatchUp
    // comes before it so that the picture holds the trees' latest work.
    Engine::RenderSystem::Current().DrawFrame(&target);
    Engine::Image image = target.ReadPixels(Engine::PixelFormat::Rgb8);
    if (!Engine::WritePngFile(image, arguments[0])) return Fail("cannot write " + arguments[0]);
    return true;
}

bool Runner::Size(const Arguments& arguments) {
    int width = 0;
    int height = 0;
    char extra = 0;
    // The trailing %c refuses text after the height, so "540x960" converts two items and passes
    // while "540x960px" converts three. Both sides must lie between 1 and 8192.
    if (arguments.size() != 1 || std::sscanf(arguments[0].c_str(), "%dx%d%c", &width, &height, &extra) != 2 ||
        width < 1 || height < 1 || width > 8192 || height > 8192)
        return Fail("size WxH");
    // Kept in the options too, so that targets, screenshots and later restarts use the new size.
    options_.width = width;
    options_.height = height;
    app_->SetScreenSize({width, height});
    Frames(FrameSeconds);
    return true;
}

bool Runner::Layout(const Arguments& arguments) {
    if (!arguments.empty()) return Fail("layout takes nothing");
    if (!EnsureDevice()) return false;
    // The sizes tried below go to the application alone and the options keep the script's own,
    // which is put back before the problems are reported. A failed check thus leaves the screen as
    // it was.
    const Engine::Vector2Int kept{options_.width, options_.height};
    std::vector<std::string> problems;
    for (Engine::Vector2Int size : ScreenSizes) {
        app_->SetScreenSize(size);
        // One frame lays the interface out at the new size.
        Frames(FrameSeconds);
        const std::string where = std::to_string(size.x) + "x" + std::to_string(size.y) + ": ";
        for (const std::string& problem : CheckTextLayout(app_->GetWorld()))
            problems.push_back(where + problem);
    }
    app_->SetScreenSize(kept);
    Frames(FrameSeconds);
    for (const std::string& problem : problems) out_ << problem << '\n';
    // Each size adds its own findings, so one text that is wrong at all four sizes counts four
    // times.
    if (!problems.empty()) return Fail(std::to_string(problems.size()) + " texts are laid out badly");
    return true;
}

bool Runner::Autoplay(const Arguments& given) {
    double seconds = 0;
    Arguments arguments = given;
    std::string seed;
    // The seed's name is taken off the end first, leaving the seconds and perhaps a moment.
    // "autoplay 600 progress seed Oak" becomes "600 progress" with "Oak" put aside; the name is a
    // single word.
    if (arguments.size() >= 3 && arguments[arguments.size() - 2] == "seed") {
        seed = arguments.back();
        arguments.resize(arguments.size() - 2);
    }
    if (arguments.empty() || arguments.size() > 2 || !ParseSeconds(arguments[0], seconds))
        return Fail("autoplay SECONDS [MOMENT|progress] [seed NAME]");
    // The whole pacing table unless a moment is named; "progress" asks only that the game moves on.
    std::optional<std::size_t> until = PacingMoments().size() - 1;
    if (arguments.size() == 2 && arguments[1] == "progress") {
        until.reset();
    } else if (arguments.size() == 2) {
        // Cleared before the search, so that an unknown keyword is told apart from the default,
        // which is the last moment of the table.
        until.reset();
        const std::vector<PacingMoment>& moments = PacingMoments();
        for (std::size_t i = 0; i < moments.size(); ++i)
            if (moments[i].keyword == arguments[1]) until = i;
        if (!until) return Fail("no pacing moment is called '" + arguments[1] + "'");
    }
    // The autoplayer reaches the game only through these functions, which hand on to the runner's
    // own commands and clock. They hold a pointer to the runner, which outlives the player made
    // below.
    Hands hands;
    hands.wait = [this](double time) { Frames(time); };
    hands.tap = [this](Engine::Vector2 point) {
        // The runner's points count from the top left, as in a screenshot.
        Tap({std::to_string(point.x) + ',' + std::to_string(static_cast<float>(options_.height) - point.y)});
    };
    hands.key = [this](const std::string& name) { Key({name}); };
    hands.now = [this] {
        // Counted from the runner's starting calendar and not from this command, so earlier waits
        // and time away are included.
        return Engine::TimeSpan{clock_.UtcNow().ticks - options_.clock.ticks}.TotalSeconds();
    };
    hands.screenSize = [this] {
        return Engine::Vector2(static_cast<float>(options_.width), static_cast<float>(options_.height));
    };
    Autoplayer player(std::move(hands), options_.seed, out_);
    player.PreferSeed(seed);
    std::string why;
    if (!player.Play(seconds, until, why)) return Fail(why);
    return true;
}

// Plays frames with drawing switched on, at least one even when no time is given.
bool Runner::Draw(const Arguments& arguments) {
    double seconds = 0;
    if (arguments.size() > 1 || (arguments.size() == 1 && !ParseSeconds(arguments[0], seconds)))
        return Fail("draw [SECONDS]");
    if (!EnsureDevice()) return false;
    // Frames as a window shows them: each drawn, shown and finished, as showing on a screen
    // waits for the frame before.
    Engine::RenderSystem& drawing = Engine::RenderSystem::Current();
    drawing.drawEveryFrame = true;
    long frames = std::max(1L, std::lround(seconds / FrameSeconds));
    for (long i = 0; i < frames; ++i) {
        // Done before each frame, as the frames can run faster than the trees' threads, and each
        // frame drawn should show what they have made.
        CatchUpWithTrees();
        Frames(FrameSeconds);
        device_->Finish();
    }
    // Switched off again so that the commands after this one go back to playing without drawing.
    drawing.drawEveryFrame = false;
    // endl flushes, so that a program reading this output learns at once that the drawing is over.
    out_ << "drawn" << std::endl;
    return true;
}

}  // namespace Playtest
