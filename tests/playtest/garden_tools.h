#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/maths.h"

namespace Engine {
class ContentLibrary;
}

namespace Playtest {

/// What one plot of the garden holds.
struct PlotState {
    int index = 0;
    bool planted = false;
    std::string seed;   // the seed asset's name, empty when not planted
    int level = 0;      // the growth level, from 0
    int levels = 0;     // how many levels the seed has
    float charges = 0;  // the tree's time charges
};

/// Every plot of the running garden, in the hub's order; empty when the scene has no garden.
std::vector<PlotState> Plots();

/// One line for a plot: "plot 2: oak 4/7", or "plot 2: empty".
std::string Describe(const PlotState& plot);

/// Plants every empty plot, with the content's seeds in turn, and grows every tree to its last
/// level, through the garden's own operations: the hub selects and plays the plot, energy comes in
/// as the tree's upgrades would bring it, and each level is paid for and grown. `betweenLevels`
/// runs after each level-up (frames of play, so that the store commits as it goes). False, with the
/// reason in `why`, when a plot cannot be planted or grown.
bool CompleteGarden(const Engine::ContentLibrary& content, const std::function<void()>& betweenLevels,
                    std::string& why);

/// Gives every planted tree `taps` of each of the `nutrients` (by name), as a player who fed it so
/// while it grew, and stores it. False, with the reason in `why`, when there is no garden or a tree
/// does not take one of them.
bool FeedGarden(const std::vector<std::string>& nutrients, int taps, std::string& why);

/// Waits until every tree whose simulation runs has run a whole pass on its own thread since the
/// call, so that the trees are as the frames so far would show them on a clock that keeps pace.
void CatchUpWithTrees();

/// Whether a visitor stands out in the open well inside a screen of `screenSize` pixels, where a
/// photo records it.
bool VisitorInView(Engine::Vector2 screenSize);

/// Marks every step, chain and moment of the guided tutorials in the loaded scenes as done, as a
/// player who has been through them all; they show again from the next start on. How many keys
/// were marked.
int MarkTutorialsDone();
/// The stored keys of every step, chain and moment of the guided tutorials in the loaded scenes.
std::vector<std::string> TutorialKeysInScenes();

}  // namespace Playtest
