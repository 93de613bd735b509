#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/graphics/sprite.h"
#include "engine/object/ref.h"

namespace Ostrello {

/// One row of a leaderboard as screens show it.
class ILeaderboardEntry {
public:
    virtual ~ILeaderboardEntry() = default;
    virtual std::string PlayerId() const = 0;
    virtual int PlayerRank() const = 0;
    virtual std::string PlayerNickname() const = 0;
    virtual std::string PlayerScore() const = 0;
};

/// A prize of a leaderboard as screens show it.
class ILeaderboardPrize {
public:
    virtual ~ILeaderboardPrize() = default;
    virtual std::string PrizeCriteria() const = 0;
    virtual std::string PrizeName() const = 0;
    virtual Engine::Ref<Engine::Sprite> PrizeIcon() const = 0;
};

/// A leaderboard's current season as screens show it; `onUpdate` is raised after each new season read.
class ILeaderboardData {
public:
    using UpdateId = int;

    virtual ~ILeaderboardData() = default;
    virtual UpdateId AddOnUpdate(std::function<void()> callback) = 0;
    virtual void RemoveOnUpdate(UpdateId id) = 0;
    virtual std::shared_ptr<ILeaderboardEntry> PlayerHighScore() const = 0;
    virtual std::vector<std::shared_ptr<ILeaderboardEntry>> LeaderboardEntries() const = 0;
    virtual std::vector<std::shared_ptr<ILeaderboardPrize>> LeaderboardPrizes() const = 0;
    virtual std::string DefaultName() const = 0;
    virtual std::optional<Engine::DateTime> EndDateTime() const = 0;
    virtual std::string DisplayName() const = 0;
};

}  // namespace Ostrello
