#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/leaderboard_interfaces.h"
#include "backend/wire_records.h"
#include "engine/content/asset.h"
#include "foundation/application/callback_list.h"

namespace Ostrello {

/// A prize of a leaderboard as screens show it: how it is won, and the entity it gives.
class FirebaseLeaderboardPrize : public ILeaderboardPrize {
public:
    std::string PrizeCriteria() const override { return prizeCriteria; }
    std::string PrizeName() const override { return prizeName; }
    Engine::Ref<Engine::Sprite> PrizeIcon() const override { return prizeIcon; }

    std::string prizeCriteria;
    std::string prizeName;
    Engine::Ref<Engine::Sprite> prizeIcon;
};

/// One leaderboard of the content: fetches its current season from the backend and keeps the last
/// one read (entries, prizes, season end and the player's own entry) for screens.
class FirebaseLeaderboardData : public Engine::Asset, public ILeaderboardData {
public:
    static void Describe(Engine::TypeBuilder<FirebaseLeaderboardData>& type);

    UpdateId AddOnUpdate(std::function<void()> callback) override;
    void RemoveOnUpdate(UpdateId id) override { onUpdate.Unsubscribe(id); }
    std::shared_ptr<ILeaderboardEntry> PlayerHighScore() const override { return playerHighScore_; }
    std::vector<std::shared_ptr<ILeaderboardEntry>> LeaderboardEntries() const override {
        return leaderboardEntries_;
    }
    std::vector<std::shared_ptr<ILeaderboardPrize>> LeaderboardPrizes() const override {
        return leaderboardPrizes_;
    }
    std::string DefaultName() const override { return playerDefaultName; }
    /// The season's end as the server wrote it, at its own offset.
    std::optional<Engine::DateTime> EndDateTime() const override { return endDateTime_; }
    std::string DisplayName() const override { return leaderboardDisplayName; }
    /// Whether the last fetch succeeded.
    bool UpdateSuccessful() const { return updateSuccessful_; }

    /// Fetches the current season and applies it; a failed fetch keeps the season read before.
    void FetchLeaderboardData();
    /// Applies one season. Throws `WireError` when the record lacks its entries or prizes or a prize
    /// cannot be built; nothing is changed then.
    void SetLeaderboardData(const Leaderboard& leaderboard);
    /// Builds the prizes of `prizes`; throws as `SetLeaderboardData` does, changing nothing then.
    void SetPrizes(const std::optional<std::vector<PrizeConfig>>& prizes);
    /// Reads the player's id and nickname into the own entry again.
    void RefreshPlayerInfo();
    void OnDataUpdated() { onUpdate.Raise(); }
    /// The prize view of a configuration with items: its first item names the entity it gives.
    virtual std::shared_ptr<FirebaseLeaderboardPrize> CreatePrize(const PrizeConfig& config);

    std::string leaderboardSlug;
    std::string leaderboardDisplayName;
    std::string playerDefaultName;
    CallbackList onUpdate;

private:
    std::vector<std::shared_ptr<ILeaderboardPrize>> BuildPrizes(
        const std::optional<std::vector<PrizeConfig>>& prizes);

    std::shared_ptr<LeaderboardEntry> playerHighScore_;
    std::vector<std::shared_ptr<ILeaderboardEntry>> leaderboardEntries_;
    std::vector<std::shared_ptr<ILeaderboardPrize>> leaderboardPrizes_;
    std::optional<Engine::DateTime> endDateTime_;
    bool updateSuccessful_ = false;
};

}  // namespace Ostrello
