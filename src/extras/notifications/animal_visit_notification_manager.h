#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Ostrello {
class Entity;
}
class AnimalSpawner;

/// One visit the player will be told of.
struct VisitNotice {
    Engine::DateTime time{};  // local
    std::string title{};
    std::string body{};
};

/// While the game is in the background, the player hears of the next visit of each animal of the
/// chosen rarities to one of their trees, the notifications at least `minTimeBetweenNotifications`
/// apart; coming back takes every notification away.
class AnimalVisitNotificationManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimalVisitNotificationManager>& type);

    static constexpr const char* TITLE = "Animal Visit";

    /// The visits to tell of from `fromTime` on: for each listed animal of a chosen rarity, in
    /// order, its next visit to the first plot it may visit, searched from the previous notice's
    /// time and the gap.
    std::vector<VisitNotice> ForecastVisits(Engine::DateTime fromTime);
    /// Schedules the notifications from the local time now, as the game goes to the background.
    void ScheduleVisits();

    Engine::Ref<AnimalSpawner> animalSpawner;
    int minTimeBetweenNotifications = 0;  // seconds
    std::vector<Engine::Ref<Ostrello::Entity>> rarityFilter;
    int timeLimit = 604800;  // seconds ahead: a week

protected:
    void OnPauseChanged(bool paused) override;
};
