#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/object/ref.h"

namespace Engine {
class Sprite;
}

namespace Ostrello {

class Score;

/// A score's range divided into named ranks with icons. Rank i covers the scores from the limit of
/// the rank before it (0 for the first) up to its own `upperLimit` - 1; the last also takes every
/// higher score.
class Ranking : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<Ranking>& type);

    struct Rank {
        static void Describe(Engine::TypeBuilder<Rank>& type);

        /// Raises `upperLimit` to at least that of the rank below.
        void Validate(const Rank& lowerRank);

        std::string name;
        std::int32_t upperLimit = 0;  // the first score past this rank
        Engine::Ref<Engine::Sprite> icon;
        int Index = 0;  // its place in `ranks`, set when loaded
    };

    /// The first rank whose limit lies above `points`, else the last; all three throw
    /// `std::logic_error` for a ranking without ranks.
    const Rank& GetRank(std::int32_t points) const;
    /// The rank of the score's present value; throws `std::runtime_error` without a score.
    const Rank& CurrentRank() const;
    const Rank& FinalRank() const;
    std::int32_t GetLowerLimit(const Rank& rank) const;
    Ostrello::Score* Score() const { return score.Get(); }

    Engine::Ref<Ostrello::Score> score;
    std::vector<Rank> ranks;

protected:
    void OnBeforeStore() override { ValidateRanks(); }
    /// Content written by hand is validated as the stored form would be, then numbered.
    void OnAfterLoad() override;

private:
    void ValidateRanks();
    void RequireRanks() const;
};

}  // namespace Ostrello
