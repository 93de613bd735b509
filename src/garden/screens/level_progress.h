#pragma once

#include <optional>

namespace Ostrello {
class Score;
}  // namespace Ostrello
class TreeData;

/// Where the energy stands toward a tree's next level, as the level displays show it.
struct LevelProgress {
    float fraction = 0;  // the energy over the next level's price; 1 for a level that is free
    bool affordable = false;

    /// None at the last level or without an energy score.
    static std::optional<LevelProgress> Of(const TreeData& tree, Ostrello::Score* energyScore);
};
