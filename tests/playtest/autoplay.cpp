/*
 * Plays the game through a Hands interface, reading the scene and pressing what a player could
 * reach. Play alternates two halves until its goal or time limit: Look reads the screen and
 * updates shared flags such as treeComplete_ and wantPhoto_, then Act offers the turn to screen
 * handlers, the first of which to recognise its screen acts on those flags. Pressing goes through
 * Reachable, which refuses a control that is hidden, disabled or covered. Look must run before
 * Act, since the handlers decide from what it noted. Moments are timed by Reach and judged against
 * PacingMoments once the loop ends.
 */
#include "playtest/autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"
#include "foundation/popups/popup.h"
#include "playtest/garden_tools.h"
#include "playtest/screen_box.h"

namespace Playtest {
namespace {

// Where the screens keep what a player looks at and presses.
constexpr const char* TutorialBlocker = "/Tutorial Overlay/Blocker";
constexpr const char* TutorialFrame = "/Tutorial Overlay/Frame";
constexpr const char* TutorialStep = "/Tutorial Overlay/Frame/Step";
constexpr const char* TutorialContinue = "/Tutorial Overlay/Frame/Step/Continue";
constexpr const char* TutorialNote = "/Tutorial Overlay/Note";
constexpr const char* GardenControls = "/Garden Screen/Garden Controls";
constexpr const char* PlantButton = "/Garden Screen/Garden Controls/Plot Menu/Plant";
constexpr const char* TendButton = "/Garden Screen/Garden Controls/Plot Menu/Tend";
constexpr const char* RecycleButton = "/Garden Screen/Garden Controls/Plot Menu/Recycle";
constexpr const char* PhotoButton = "/Garden Screen/Garden Controls/Photo";
constexpr const char* SeedPicker = "/Garden Screen/Seed Picker/Card";
constexpr const char* SeedList = "/Garden Screen/Seed Picker/Card/Seeds";
constexpr const char* PlantSeed = "/Garden Screen/Seed Picker/Card/Plant Seed";
constexpr const char* RecycleQuestion = "/Garden Screen/Recycle Question/Card";
constexpr const char* RecycleTree = "/Garden Screen/Recycle Question/Card/Recycle Tree";
constexpr const char* KeepTree = "/Garden Screen/Recycle Question/Card/Keep Tree";
constexpr const char* TreeScreen = "/Garden Screen/Tree Screen";
constexpr const char* GardenButton = "/Garden Screen/Tree Screen/Garden Button";
constexpr const char* LevelBadge = "/Garden Screen/Tree Screen/Level Badge";
constexpr const char* LevelReady = "/Garden Screen/Tree Screen/Level Badge/Ready";
constexpr const char* EnergyLimit = "/Garden Screen/Tree Screen/Level Badge/Limit";
constexpr const char* UpgradesButton = "/Garden Screen/Tree Screen/Upgrades Button";
constexpr const char* TreeControls = "/Garden Screen/Tree Screen/Controls";
constexpr const char* ChargesFull = "/Garden Screen/Tree Screen/Controls/Charges/Full";
constexpr const char* Upgradeable = "/Garden Screen/Tree Screen/Controls/Charges/Upgradeable";
constexpr const char* NutrientRow = "/Garden Screen/Tree Screen/Controls/Nutrients";
constexpr const char* LifeCycle = "/Garden Screen/Tree Screen/Life Cycle/Card";
constexpr const char* GrowButton = "/Garden Screen/Tree Screen/Life Cycle/Card/Grow";
constexpr const char* LifeCycleClose = "/Garden Screen/Tree Screen/Life Cycle/Card/Close";
constexpr const char* QuickUpgrade = "/Quick Upgrade Screen/Quick Upgrade Area/Quick Upgrade";
constexpr const char* Upgrades = "/Upgrade Screen/Upgrades";
constexpr const char* UpgradesClose = "/Upgrade Screen/Upgrades/Close";
constexpr const char* ShopRow = "/Upgrade Screen/Upgrades/Shop/List/Row";
constexpr const char* GraphNodes = "/Upgrade Screen/Upgrades/Graph/Content/Nodes";
constexpr const char* UpgradeInfo = "/Upgrade Screen/Upgrades/Info/Card";
constexpr const char* UpgradeBuy = "/Upgrade Screen/Upgrades/Info/Card/Buy";
constexpr const char* UpgradeInfoClose = "/Upgrade Screen/Upgrades/Info/Card/Close";
constexpr const char* PhotoScreen = "/Photo Mode/Photo Screen";
constexpr const char* Shutter = "/Photo Mode/Photo Screen/Bar/Shutter";
constexpr const char* PhotoClose = "/Photo Mode/Photo Screen/Bar/Close";

// How often a player who sees a visitor goes to photograph one, looks at the shop when the game
// says something there is affordable, and looks at it unasked.
constexpr double PhotoEvery = 5 * 60;
constexpr double ShopEvery = 45;
constexpr double ShopBrowseEvery = 5 * 60;
// Seconds a burst can be held back while the full marker is not on show. lastBurst_ starts at 0,
// so without that marker the first burst waits until 40 seconds into the run.
constexpr double BurstAtLeastEvery = 40;

Engine::SceneObject* Find(const char* path) { return Engine::World::Current().FindObject(path); }

// Null both for a path that finds nothing and for an object that is not active, so callers can
// pass the result straight to Controls or TextOf.
Engine::SceneObject* Shown(const char* path) {
    Engine::SceneObject* object = Find(path);
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

// An object counts as within itself, and a null inner is within nothing.
bool Within(const Engine::SceneObject* inner, const Engine::SceneObject& outer) {
    for (const Engine::SceneObject* each = inner; each; each = each->Parent())
        if (each == &outer) return true;
    return false;
}

// Where a press would reach the control: it is shown, enabled and interactable, and nothing covers
// the middle of it.
bool Reachable(Engine::SceneObject& object, Engine::Vector2& point) {
    auto* control = object.GetComponent<Engine::Selectable>();
    if (!control || !object.ActiveInHierarchy() || !control->IsActiveAndEnabled() ||
        !control->IsInteractable())
        return false;
    ScreenBox box;
    if (!ScreenBoxOf(object, box)) return false;
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (!events) return false;
    std::vector<Engine::RaycastResult> hits;
    // Only the front hit decides. It may be a child of the control, such as its label, which is
    // why Within walks up the parents instead of comparing the two objects directly. The point is
    // written only on success.
    events->RaycastAll(box.Centre(), hits);
    if (hits.empty() || !Within(hits.front().object.Get(), object)) return false;
    point = box.Centre();
    return true;
}

// Empty for a null object, for one without a Text and for a Text that is disabled, which NumberIn
// then reads as 0.
std::string TextOf(const Engine::SceneObject* object) {
    if (!object) return {};
    const auto* text = object->GetComponent<Engine::Text>();
    return text && text->IsActiveAndEnabled() ? text->text : std::string();
}

// A number as the interface writes it ("/ 1,500"): its digits alone; 0 when it has none.
int NumberIn(const std::string& text) {
    // "/ 1,500" goes 1, 15, 150, 1500. Two numbers in one text would run together, so pass a label
    // that holds one. The cap keeps the next step within a 32-bit int: 100,000,000 * 10 + 9 still
    // fits.
    int number = 0;
    for (char each : text)
        if (each >= '0' && each <= '9') number = std::min(number * 10 + (each - '0'), 100000000);
    return number;
}

// The tree screen, and not the garden's, which both stand in the first frame.
bool OnTree() { return Shown(TreeScreen) && !Shown(GardenControls); }

// Lists the controls without asking whether they can be pressed; callers find that out through
// Press or Reachable. A null parent gives an empty list.
std::vector<Engine::SceneObject*> Controls(Engine::SceneObject* within) {
    std::vector<Engine::SceneObject*> found;
    if (!within) return found;
    std::vector<Engine::Selectable*> controls;
    within->GetComponentsInChildren(controls);
    for (Engine::Selectable* control : controls) found.push_back(&control->GetSceneObject());
    return found;
}

}  // namespace

// The rows must keep the order of Autoplayer's MomentIndex, because Reach and Play use one index
// for this list and for reached_. Index 3 is Complete, due between 2,700 and 7,200 seconds.
const std::vector<PacingMoment>& PacingMoments() {
    static const std::vector<PacingMoment> moments = {
        {"seed planted", "planted", 0, 60},       {"first level-up", "level-up", 0, 3 * 60},
        {"first visitor", "visitor", 0, 10 * 60}, {"first tree complete", "complete", 45 * 60, 120 * 60},
        {"second planting", "replanted", 0, 0},
    };
    return moments;
}

// The stream is kept by reference and must outlive the player. reached_ starts with one empty
// entry for each moment.
Autoplayer::Autoplayer(Hands hands, std::uint32_t seed, std::ostream& out)
    : hands_(std::move(hands)), random_(seed), out_(out), reached_(MomentCount) {}

// Pass `why` in empty: faults are appended to it and the result is whether it is still empty.
// `until` must be an index below MomentCount.
bool Autoplayer::Play(double seconds, const std::optional<std::size_t>& until, std::string& why) {
    start_ = hands_.now();
    const std::size_t last = until.value_or(Replanted);
    while (hands_.now() - start_ < seconds) {
        Look();
        // Stops only when the moments from the first up to `until` have all been seen, not just
        // the last. The end of the range is exclusive, hence the + 1: with `until` at 2, entries
        // 0, 1 and 2 are checked.
        if (until && std::all_of(reached_.begin(), reached_.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                                 [](const std::optional<double>& at) { return at.has_value(); }))
            break;
        if (!until && levelUps_ > 0 && purchases_ > 0) break;
        Act();
        // Ends the turn with a wait even if nothing was pressed, so time moves on towards the
        // limit and the screen can change before the next look.
        Pause(0.3f, 0.8f);
    }
    out_ << "autoplay: " << purchases_ << " purchases, " << shopVisits_ << " looks at the shop, " << levelUps_
         << " levels grown, " << photos_ << " photos in " << Clock(hands_.now() - start_) << '\n';
    if (!until) {
        if (levelUps_ == 0 || purchases_ == 0)
            why = "autoplay: no level grown and upgrade bought within " + Clock(seconds);
        return why.empty();
    }
    const std::vector<PacingMoment>& moments = PacingMoments();
    for (std::size_t i = 0; i <= last; ++i) {
        // A moment gets at most one fault: missing, else late, else early. A tree complete at
        // 2,400 seconds reads "first tree complete at 40:00, before 45:00". Replanted has both
        // limits at 0, so it can only be missing.
        const PacingMoment& moment = moments[i];
        std::string fault;
        if (!reached_[i])
            fault = "no " + moment.name + " within " + Clock(seconds);
        else if (moment.latest > 0 && *reached_[i] > moment.latest)
            fault = moment.name + " at " + Clock(*reached_[i]) + ", after " + Clock(moment.latest);
        else if (*reached_[i] < moment.earliest)
            fault = moment.name + " at " + Clock(*reached_[i]) + ", before " + Clock(moment.earliest);
        if (!fault.empty()) why += (why.empty() ? "autoplay: " : "; ") + fault;
    }
    if (longestIdle_ > LongestIdleStretch)
        why += std::string(why.empty() ? "autoplay: " : "; ") + "nothing to buy or grow for " +
               Clock(longestIdle_);
    return why.empty();
}

std::string Autoplayer::Clock(double seconds) const {
    // Rounding comes before the split into minutes, so 59.6 prints as 1:00 and not 0:60. Hours are
    // not split off: 7,200 seconds is 120:00.
    const long whole = std::lround(std::max(0.0, seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

// The length comes from the seeded generator that also picks seeds and nutrients, so adding or
// removing a draw anywhere changes the choices that follow for the same seed.
void Autoplayer::Pause(float least, float most) { hands_.wait(random_.Range(least, most)); }

// Only the first call for a moment counts, so Look can report what it sees on each turn without
// checking.
void Autoplayer::Reach(std::size_t moment) {
    if (reached_[moment]) return;
    const double at = hands_.now() - start_;
    reached_[moment] = at;
    // Flushed: a long run shows how it goes.
    out_ << "autoplay: " << PacingMoments()[moment].name << " at " << Clock(at) << std::endl;
    // Planting starts the idle measure and completion closes it. The -1 then switches it off for
    // good, as Planted is not reached a second time; the next tree's waits are not measured.
    if (moment == Planted) lastOffer_ = at;
    if (moment == Complete && lastOffer_ >= 0) {
        longestIdle_ = std::max(longestIdle_, at - lastOffer_);
        lastOffer_ = -1;
        out_ << "autoplay: longest stretch with nothing to buy or grow " << Clock(longestIdle_) << '\n';
    }
}

void Autoplayer::Look() {
    const double now = hands_.now() - start_;
    const bool visitor = VisitorInView(hands_.screenSize());
    if (visitor) Reach(Visitor);
    // lastPhoto_ starts far in the past, so the first visitor seen is wanted at once; later ones
    // wait until 300 seconds after the last try.
    if (visitor && !wantPhoto_ && now - lastPhoto_ > PhotoEvery) wantPhoto_ = true;

    if (OnTree()) {
        // A tree on show is a planted one; a limit that rises is a level grown.
        Reach(Planted);
        if (recycled_) Reach(Replanted);
        // A badge that is hidden reads as 0 and is skipped, which keeps lastLimit_ for the next
        // look.
        const int limit = NumberIn(TextOf(Shown(EnergyLimit)));
        if (limit > 0) {
            // The first limit read for a tree is only a starting point. Reading 100 and later 150
            // counts one level, as would any larger rise between two looks.
            if (lastLimit_ > 0 && limit > lastLimit_) {
                ++levelUps_;
                out_ << "autoplay: level grown at " << Clock(now) << ", energy limit " << limit << std::endl;
                Reach(LevelUp);
            }
            lastLimit_ = limit;
        }
        // The nutrient controls go when there is nothing left to grow.
        completeSightings_ = Shown(TreeControls) ? 0 : completeSightings_ + 1;
        // Two looks in a row are asked for, so that controls missing for a single look, as while a
        // screen changes, do not pass for a complete tree.
        if (completeSightings_ >= 2 && !treeComplete_) {
            treeComplete_ = true;
            Reach(Complete);
        }
        const bool offered = Shown(LevelReady) || Shown(QuickUpgrade) || Shown(Upgradeable);
        // Measures the gap since the last look that showed an offer. Offers seen at 100 and next
        // at 500 seconds give 400, over the 360 that LongestIdleStretch allows; time spent on
        // other screens counts too.
        if (offered && lastOffer_ >= 0) {
            longestIdle_ = std::max(longestIdle_, now - lastOffer_);
            lastOffer_ = now;
        }
    } else if (Shown(TendButton)) {
        Reach(Planted);
        if (recycled_) Reach(Replanted);
    }
}

void Autoplayer::Act() {
    // The order matters, as evaluation stops at the first handler that returns true. Tutorials and
    // popups lie over the other screens and come first, and cards are asked before the tree screen
    // or garden they belong to. A handler may return true without pressing anything, which means
    // wait and look again.
    const bool known = FollowTutorial() || AnswerPopup() || InPhotoMode() || InSeedPicker() ||
                       InRecycleQuestion() || InUpgrades() || InLifeCycle() || OnTreeScreen() || InGarden();
    if (known) {
        unknownLooks_ = 0;
        return;
    }
    // A screen this player does not know (a book left open, a picture shown): back one screen.
    if (++unknownLooks_ >= 3) {
        hands_.key("Escape");
        unknownLooks_ = 0;
    }
}

// True means the tap was sent, not that the game did anything with it. Null is allowed and gives
// false.
bool Autoplayer::Press(Engine::SceneObject* object) {
    Engine::Vector2 point;
    if (!object || !Reachable(*object, point)) return false;
    hands_.tap(point);
    return true;
}

void Autoplayer::Back(const char* close) {
    // Where the screen's own way out is out of reach (a small window, something over it).
    if (!Press(Find(close))) hands_.key("Escape");
}

bool Autoplayer::FollowTutorial() {
    // A note of the tutorial's, read and put away.
    for (Engine::SceneObject* button : Controls(Shown(TutorialNote)))
        if (Press(button)) return true;
    // From here on the turn is taken even when nothing can be pressed, which keeps the later
    // handlers off the screens behind the blocker.
    if (!Shown(TutorialBlocker)) return false;
    // A step with nothing to press offers its own button; else the lifted element is what to press.
    if (Press(Find(TutorialContinue))) return true;
    // The step panel lies under the frame, so its own buttons are listed with the lifted element
    // and have to be passed over.
    Engine::SceneObject* step = Find(TutorialStep);
    for (Engine::SceneObject* lifted : Controls(Shown(TutorialFrame)))
        if ((!step || !Within(lifted, *step)) && Press(lifted)) return true;
    return true;  // the step is still lifting its element
}

bool Autoplayer::AnswerPopup() {
    for (Ostrello::Popup* popup : Engine::World::Current().FindObjectsOfType<Ostrello::Popup>()) {
        Engine::SceneObject& shown = popup->GetSceneObject();
        const Engine::SceneObject* tutorials = Find("/Tutorial Overlay");
        // Popups under the tutorial overlay are left to FollowTutorial.
        if (!popup->IsActiveAndEnabled() || (tutorials && Within(&shown, *tutorials))) continue;
        // The confirm button is preferred; any other reachable control will do. A popup with
        // neither does not take the turn.
        if (Engine::Button* confirm = popup->confirmButton.Get())
            if (Press(&confirm->GetSceneObject())) return true;
        for (Engine::SceneObject* control : Controls(&shown))
            if (Press(control)) return true;
    }
    return false;
}

bool Autoplayer::InPhotoMode() {
    if (!Shown(PhotoScreen)) return false;
    // A shutter that does not answer is given up on after a while.
    if (wantPhoto_ && hands_.now() - start_ - lastPhoto_ > 20) wantPhoto_ = false;
    if (wantPhoto_) {
        if (Press(Find(Shutter))) {
            wantPhoto_ = false;
            ++photos_;
            Pause(1.0f, 2.0f);
        }
        return true;
    }
    Back(PhotoClose);
    return true;
}

bool Autoplayer::InSeedPicker() {
    if (!Shown(SeedPicker)) return false;
    // Planting takes two turns: one presses a seed and sets seedChosen_, the next presses the
    // plant button.
    if (!seedChosen_) {
        std::vector<Engine::SceneObject*> open;
        for (Engine::SceneObject* seed : Controls(Shown(SeedList))) {
            Engine::Vector2 point;
            if (Reachable(*seed, point) && TextOf(seed->Find("Name")) != "Locked") open.push_back(seed);
        }
        if (open.empty()) return true;
        // Used directly as an index, so this relies on the integer Range leaving out its upper
        // bound.
        Engine::SceneObject* seed =
            open[static_cast<std::size_t>(random_.Range(0, static_cast<int>(open.size())))];
        // The preferred seed replaces the random pick only before the first planting. The draw has
        // been made by then, so a preference does not shift the random numbers that follow.
        for (Engine::SceneObject* each : open)
            if (!reached_[Planted] && TextOf(each->Find("Name")) == preferredSeed_) seed = each;
        seedChosen_ = Press(seed);
        if (seedChosen_) chosenSeed_ = TextOf(seed->Find("Name"));
        return true;
    }
    // Cleared before the press, so if the button is out of reach the next turn chooses a seed
    // again.
    seedChosen_ = false;
    if (Press(Find(PlantSeed)))
        out_ << "autoplay: planting " << chosenSeed_ << " at " << Clock(hands_.now() - start_) << std::endl;
    return true;
}

bool Autoplayer::InRecycleQuestion() {
    if (!Shown(RecycleQuestion)) return false;
    if (treeComplete_ && Press(Find(RecycleTree))) {
        recycled_ = true;
        treeComplete_ = false;
        // Forgets the old tree's limit, so the first reading of the next tree is not compared with
        // it.
        lastLimit_ = 0;
    } else {
        Press(Find(KeepTree));
    }
    return true;
}

bool Autoplayer::InUpgrades() {
    if (!Shown(Upgrades)) return false;
    if (Shown(UpgradeInfo)) {
        // The card is left open after buying, so further turns buy again until the button can no
        // longer be pressed, and only then is the card closed.
        if (Press(Find(UpgradeBuy))) {
            ++purchases_;
            Pause(0.5f, 1.0f);
        } else {
            Back(UpgradeInfoClose);
        }
        return true;
    }
    // What the shop offers, then what the graph shows is affordable, each looked at once a visit.
    std::vector<Engine::SceneObject*> candidates = Controls(Shown(ShopRow));
    for (Engine::SceneObject* node : Controls(Shown(GraphNodes))) {
        const Engine::SceneObject* affordable = node->Find("Affordable");
        if (affordable && affordable->ActiveInHierarchy()) candidates.push_back(node);
    }
    for (Engine::SceneObject* candidate : candidates) {
        // The label is part of the key because objects may share a name: two called Node stay
        // apart as Node/A and Node/B.
        const std::string key = candidate->name + '/' + TextOf(candidate->Find("Name"));
        if (std::ranges::find(triedInShop_, key) != triedInShop_.end()) continue;
        Engine::Vector2 point;
        // Checked before the key is recorded, so a candidate out of reach now can still be tried
        // later in the visit.
        if (!Reachable(*candidate, point)) continue;
        triedInShop_.push_back(key);
        hands_.tap(point);
        return true;
    }
    Back(UpgradesClose);
    return true;
}

bool Autoplayer::InLifeCycle() {
    if (!Shown(LifeCycle)) return false;
    // The press is not counted as a level here; Look counts it when the energy limit rises.
    if (Press(Find(GrowButton))) {
        Pause(1.5f, 2.5f);
        return true;
    }
    Back(LifeCycleClose);
    return true;
}

bool Autoplayer::OnTreeScreen() {
    if (!OnTree()) return false;
    // Photographing and recycling both start from the garden, so either wish comes before growing,
    // buying or feeding.
    if (treeComplete_ || wantPhoto_) {
        Press(Find(GardenButton));
        return true;
    }
    if (Shown(LevelReady) && Press(Find(LevelBadge))) return true;
    if (Press(Find(QuickUpgrade))) {
        ++purchases_;
        return true;
    }
    const double now = hands_.now() - start_;
    // With the upgradeable marker on show, 100 seconds since the last visit is enough, being over
    // 45; without it the wait is 300. lastShop_ starts far in the past, so the first visit comes
    // as soon as the button can be pressed.
    const bool browse = now - lastShop_ > (Shown(Upgradeable) ? ShopEvery : ShopBrowseEvery);
    if (browse && Press(Find(UpgradesButton))) {
        lastShop_ = now;
        ++shopVisits_;
        triedInShop_.clear();
        return true;
    }
    // Charges are spent once they are all full, or after a while whatever they show.
    if (Shown(ChargesFull) || now - lastBurst_ > BurstAtLeastEvery) {
        std::vector<Engine::SceneObject*> nutrients;
        for (Engine::SceneObject* nutrient : Controls(Shown(NutrientRow))) {
            Engine::Vector2 point;
            // Controls also finds those nested deeper, so only direct children of the row are
            // taken as nutrients.
            if (nutrient->Parent() == Find(NutrientRow) && Reachable(*nutrient, point))
                nutrients.push_back(nutrient);
        }
        if (!nutrients.empty()) {
            // Set only when a nutrient can be tapped, so a turn that finds none tries again on the
            // next.
            lastBurst_ = now;
            Burst(*nutrients[static_cast<std::size_t>(random_.Range(0, static_cast<int>(nutrients.size())))]);
        }
    }
    return true;
}

// At most 24 taps, 0.1 to 0.3 seconds apart, so about 7 seconds at the longest. Reach is tested
// again before each tap, so something that covers the button also ends the burst.
void Autoplayer::Burst(Engine::SceneObject& nutrient) {
    // Quick taps build the combo; the button stops taking them when the charges run out.
    for (int tap = 0; tap < 24 && Press(&nutrient); ++tap) hands_.wait(random_.Range(0.1f, 0.3f));
}

bool Autoplayer::InGarden() {
    if (!Shown(GardenControls)) return false;
    if (wantPhoto_) {
        // One try; a visitor seen later asks for the next.
        lastPhoto_ = hands_.now() - start_;
        if (Press(Find(PhotoButton))) return true;
        wantPhoto_ = false;
    }
    if (treeComplete_) {
        Press(Find(RecycleButton));
        return true;
    }
    if (Press(Find(PlantButton))) {
        // Drops any choice left from an earlier picker, so the one now opening starts with
        // choosing a seed.
        seedChosen_ = false;
        return true;
    }
    Press(Find(TendButton));
    return true;
}

}  // namespace Playtest
