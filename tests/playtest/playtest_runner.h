#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/application.h"
#include "engine/render/graphics_device.h"
#include "platform/clock.h"

namespace Playtest {

/// Runs a script against the real application on the real content, without a display, on a
/// virtual clock that runs as fast as it can. Input goes in where the window's would.
class Runner {
public:
    struct Options {
        std::filesystem::path dataDir;
        std::uint32_t seed = 1;
        int width = 540;
        int height = 960;
        Engine::DateTime clock;
        std::function<void()> registerTypes;
        Engine::CloudClient::Options cloud{};
    };

    Runner(Options options, std::ostream& out);
    ~Runner();

    /// Runs the script's commands in turn; false when a command failed or an error was logged.
    bool RunScript(std::istream& script, const std::string& scriptName);
    /// Runs one command line; false, with the reason printed, when it failed.
    bool RunLine(const std::string& line);

    Engine::Application& App() { return *app_; }

private:
    using Arguments = std::vector<std::string>;
    using Command = std::function<bool(const Arguments&)>;

    void StartApplication();
    bool RunLines(const std::vector<std::string>& lines, std::size_t& next, const std::string& scriptName);
    void Frames(double seconds);
    /// Lets the trees' threads catch up with the clock, and runs a frame to show what they did.
    void CatchUp();
    bool Fail(const std::string& why);

    bool Wait(const Arguments& arguments);
    bool Away(const Arguments& arguments);
    bool Restart(const Arguments& arguments);
    /// Starts again as on the very first start, when the game opens with its teaser.
    bool FirstStart(const Arguments& arguments);
    bool SkipTutorials(const Arguments& arguments);
    bool Stored(const Arguments& arguments);
    bool Key(const Arguments& arguments);
    bool Screenshot(const Arguments& arguments);
    bool Draw(const Arguments& arguments);
    /// Opens the hidden window when a command first needs pixels; false, with the reason printed,
    /// when there is no device to draw with.
    bool EnsureDevice();
    bool Tap(const Arguments& arguments);
    bool Drag(const Arguments& arguments);
    bool Until(const Arguments& arguments);
    /// Waits until no visible text holds TEXT.
    bool Gone(const Arguments& arguments);
    bool Visitor(const Arguments& arguments);
    bool Dump(const Arguments& arguments);
    bool Monkey(const Arguments& arguments);
    bool CompleteGarden(const Arguments& arguments);
    bool FeedGarden(const Arguments& arguments);
    bool Plots(const Arguments& arguments);
    /// Fails unless the plot holds what is asked ("Oak 3/12", or "empty"), with at least the given
    /// time charges.
    bool Plot(const Arguments& arguments);
    /// Plays as a new player would and holds the game to its pacing (see autoplay.h).
    bool Autoplay(const Arguments& given);
    /// Resizes the window, as a player dragging its edge would.
    bool Size(const Arguments& arguments);
    /// Checks the visible texts at each of the sizes the game is laid out for (see layout_check.h),
    /// and comes back to the size it started at.
    bool Layout(const Arguments& arguments);
    /// Where a target is on the screen, in pixels from the bottom left: "X,Y" (from the top left,
    /// as in a screenshot), an object's name or path, or a visible text.
    bool Locate(const std::string& target, Engine::Vector2& point);

    Options options_;
    std::ostream& out_;
    Engine::ManualClock clock_;
    // Made only when a command needs pixels; it outlives every application of the run.
    std::unique_ptr<Engine::GraphicsDevice> device_;
    std::unique_ptr<Engine::Application> app_;
    std::map<std::string, Command, std::less<>> commands_;
    int listener_ = 0;
    int errors_ = 0;
    bool firstStart_ = false;   // the next start plays the game's opening teaser
    std::uint32_t starts_ = 0;  // applications started so far, each drawing from its own seed
};

}  // namespace Playtest
