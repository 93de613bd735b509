/*
 * Turns forecast animal visits into local notifications for the time the game is paused. Pausing
 * runs ScheduleVisits, which asks ForecastVisits for the notices and hands them to the service;
 * resuming clears them. The forecast walks the spawner's animals, keeps those of a wanted rarity
 * and looks for a tree each may visit. The spawn rules supply both the permission and the time.
 */
#include "extras/notifications/animal_visit_notification_manager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawn_system.h"
#include "animals/spawning/animal_spawner.h"
#include "animals/visitors/animal_controller.h"
#include "engine/scene/world.h"
#include "extras/notifications/notification_service.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/tree/tree_controller.h"
#include "platform/clock.h"

void AnimalVisitNotificationManager::Describe(Engine::TypeBuilder<AnimalVisitNotificationManager>& type) {
    type.Field("animalSpawner", &AnimalVisitNotificationManager::animalSpawner)
        .Field("minTimeBetweenNotifications", &AnimalVisitNotificationManager::minTimeBetweenNotifications)
        .Field("rarityFilter", &AnimalVisitNotificationManager::rarityFilter)
        .Field("timeLimit", &AnimalVisitNotificationManager::timeLimit)
        .Method("ScheduleVisits", &AnimalVisitNotificationManager::ScheduleVisits);
}

void AnimalVisitNotificationManager::OnPauseChanged(bool paused) {
    if (paused)
        ScheduleVisits();
    else
        NotificationService::ClearScheduledNotifications();
}

void AnimalVisitNotificationManager::ScheduleVisits() {
    const std::vector<VisitNotice> notices = ForecastVisits(Engine::World::Current().GetClock().LocalNow());
    if (notices.empty()) return;
    NotificationService* service = NotificationService::Instance();
    if (!service) return;
    for (const VisitNotice& notice : notices)
        service->ScheduleLocalNotification(notice.time, notice.title, notice.body, "");
}

std::vector<VisitNotice> AnimalVisitNotificationManager::ForecastVisits(Engine::DateTime fromTime) {
    std::vector<VisitNotice> notices;
    HubController* hub = HubController::Existing();
    AnimalSpawnSystem* rules = AnimalSpawnSystem::Existing();
    // Without the spawner, the hub or the spawn rules the forecast is empty, and nothing is
    // scheduled.
    if (!animalSpawner || !hub || !rules) return notices;
    for (const Engine::Ref<AnimalController>& visitor : animalSpawner->animals) {
        AnimalEntity* animal = visitor ? visitor->ID() : nullptr;
        Ostrello::Entity* rarity = animal ? animal->Rarity() : nullptr;
        // Rarities match by identity; an empty filter lets no animal through.
        if (!rarity || std::none_of(rarityFilter.begin(), rarityFilter.end(),
                                    [rarity](const Engine::Ref<Ostrello::Entity>& kept) {
                                        return kept.Get() == rarity;
                                    }))
            continue;
        // The first plot that yields a time wins, even if a later plot has an earlier one: 10:00
        // on the first beats 09:00 on the second.
        for (const Engine::Ref<LevelNode>& plot : hub->Nodes) {
            if (!plot || !plot->HasTree() || !plot->Tree) continue;
            TreeData* tree = plot->Tree->data.Get();
            if (!tree || !rules->CanSpawnForTree(tree, animal)) continue;
            std::optional<Engine::DateTime> next =
                rules->AnimalNextSpawnTime(tree, animal, fromTime, timeLimit);
            // No time for this tree only moves the search on to the next plot; the animal is
            // dropped once the plots run out.
            if (!next) continue;
            notices.push_back({*next, TITLE, animal->BaseName() + " has come to visit your tree!"});
            // fromTime is a by-value parameter that moves along with the notices: a visit at 10:00
            // with a gap of 3600 seconds makes the search for the next animal start at 11:00. The
            // order of the spawner's list thus decides whose visit is looked for first.
            fromTime = next->AddSeconds(minTimeBetweenNotifications);
            // One notice an animal, so the remaining plots are not asked.
            break;
        }
    }
    return notices;
}
