#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "base/maths.h"
#include "base/random.h"

namespace Engine {
class SceneObject;
}

namespace Playtest {

/// What a player may do to the game: look at the screen, press where it shows something, press a
/// key, and let time pass.
struct Hands {
    std::function<void(double seconds)> wait;
    /// A press and release at a point, in pixels from the bottom left.
    std::function<void(Engine::Vector2 point)> tap;
    std::function<void(const std::string& key)> key;
    /// Game seconds on the run's clock.
    std::function<double()> now;
    /// The screen's size in pixels.
    std::function<Engine::Vector2()> screenSize;
};

/// A moment of a new player's first hour or two, and when it must come, in seconds from the start.
struct PacingMoment {
    std::string name;     // as printed
    std::string keyword;  // as `autoplay SECONDS MOMENT` names it
    double earliest = 0;
    double latest = 0;  // 0 for no limit
};

/// The pacing a new player should meet: the moments in the order they come.
const std::vector<PacingMoment>& PacingMoments();
/// The longest a player may go with nothing to buy or grow before the first tree is complete.
constexpr double LongestIdleStretch = 6 * 60;

/// Plays as a new player would, from what the screen shows alone: follows the tutorials, plants,
/// taps nutrients in bursts as the charges allow, buys and levels upgrades, grows the tree,
/// photographs the visitors, and recycles a complete tree and plants again. Seeded: the same seed
/// plays the same game.
class Autoplayer {
public:
    Autoplayer(Hands hands, std::uint32_t seed, std::ostream& out);

    /// Plays for at most `seconds`, printing each pacing moment as it comes. With `until`, plays until
    /// that moment and holds it and every moment before it to its limits, the time counted from
    /// now; without it, plays on any garden until a level has grown and an upgrade was bought. False,
    /// with the reason in `why`, when a moment was missed or came out of its limits.
    bool Play(double seconds, const std::optional<std::size_t>& until, std::string& why);
    /// The seed the first planting takes when the picker offers it; any open one when empty.
    void PreferSeed(std::string seed) { preferredSeed_ = std::move(seed); }

private:
    enum MomentIndex : std::size_t { Planted, LevelUp, Visitor, Complete, Replanted, MomentCount };

    void Look();
    void Act();
    bool FollowTutorial();
    bool AnswerPopup();
    bool InPhotoMode();
    bool InSeedPicker();
    bool InRecycleQuestion();
    bool InUpgrades();
    bool InLifeCycle();
    bool OnTreeScreen();
    bool InGarden();
    void Burst(Engine::SceneObject& nutrient);
    bool Press(Engine::SceneObject* object);
    /// Leaves a screen by its close button, or else by the back key.
    void Back(const char* close);
    void Pause(float least, float most);
    void Reach(std::size_t moment);
    std::string Clock(double seconds) const;

    Hands hands_;
    Engine::Random random_;
    std::ostream& out_;
    double start_ = 0;
    std::vector<std::optional<double>> reached_;
    int lastLimit_ = 0;          // the tree's energy limit as the badge last showed it
    int completeSightings_ = 0;  // looks in a row that showed a tree with nothing left to grow
    bool treeComplete_ = false;  // the tree on show is complete and waits to be recycled
    bool recycled_ = false;
    bool wantPhoto_ = false;
    double lastPhoto_ = -1e9;
    double lastShop_ = -1e9;
    double lastBurst_ = 0;
    double lastOffer_ = -1;  // when something to buy or grow was last on show
    double longestIdle_ = 0;
    std::vector<std::string> triedInShop_;
    bool seedChosen_ = false;
    std::string preferredSeed_;
    std::string chosenSeed_;  // the name on the seed last pressed in the picker
    int unknownLooks_ = 0;
    int purchases_ = 0;
    int shopVisits_ = 0;
    int levelUps_ = 0;
    int photos_ = 0;
};

}  // namespace Playtest
