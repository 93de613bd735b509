/*
 * Maps a score to a rank by taking the first limit above it, which works only while the limits
 * never descend. Loading puts the limits in that order and then numbers the ranks; lookups and
 * displays rely on both. The lookups return references into `ranks`, so a change to that list can
 * leave them dangling.
 */
#include "services/scoring/ranking.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/sprite.h"
#include "services/scoring/score.h"

namespace Ostrello {

void Ranking::Rank::Describe(Engine::TypeBuilder<Rank>& type) {
    type.Field("name", &Rank::name).Field("upperLimit", &Rank::upperLimit).Field("icon", &Rank::icon);
}

void Ranking::Rank::Validate(const Rank& lowerRank) {
    upperLimit = std::max(upperLimit, lowerRank.upperLimit);
}

void Ranking::Describe(Engine::TypeBuilder<Ranking>& type) {
    type.Field("score", &Ranking::score).Field("ranks", &Ranking::ranks);
}

void Ranking::ValidateRanks() {
    // Going upward passes each raise on: limits 100, 50, 70 become 100, 100, 100. A rank whose
    // limit equals the one before it covers no scores.
    for (std::size_t i = 1; i < ranks.size(); ++i) ranks[i].Validate(ranks[i - 1]);
}

void Ranking::OnAfterLoad() {
    ValidateRanks();
    for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i].Index = static_cast<int>(i);
}

void Ranking::RequireRanks() const {
    if (ranks.empty()) throw std::logic_error("The ranking " + name + " has no ranks");
}

// With limits 100 and 250, 99 gives the first rank, 100 the second, and 250 or more still the
// last.
const Ranking::Rank& Ranking::GetRank(std::int32_t points) const {
    RequireRanks();
    auto found =
        std::find_if(ranks.begin(), ranks.end(), [&](const Rank& rank) { return rank.upperLimit > points; });
    return found == ranks.end() ? ranks.back() : *found;
}

const Ranking::Rank& Ranking::CurrentRank() const {
    Ostrello::Score* held = score.Get();
    if (!held) throw std::runtime_error("The ranking " + name + " has no score");
    return GetRank(held->Value());
}

const Ranking::Rank& Ranking::FinalRank() const {
    RequireRanks();
    return ranks.back();
}

std::int32_t Ranking::GetLowerLimit(const Rank& rank) const {
    // The first rank starts at 0, and an index beyond this ranking's list also gives 0 instead of
    // reading outside it.
    if (rank.Index <= 0 || static_cast<std::size_t>(rank.Index) > ranks.size()) return 0;
    return ranks[static_cast<std::size_t>(rank.Index) - 1].upperLimit;
}

}  // namespace Ostrello
