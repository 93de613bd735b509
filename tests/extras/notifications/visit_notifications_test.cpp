#include <memory>
#include <string>
#include <vector>

#include "../cameras/camera_fixture.h"

#include "animals/registration.h"
#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawn_system.h"
#include "animals/spawning/animal_spawner.h"
#include "animals/visitors/animal_controller.h"
#include "extras/notifications/animal_visit_notification_manager.h"
#include "foundation/values/boxed.h"
#include "garden/lighting/time_of_day.h"

namespace {

/// Two planted plots, the visiting rules on a day clock, and species of two rarities that come
/// whenever their window and the trees allow.
class VisitForecast : public Testing::CameraTest {
protected:
    VisitForecast() {
        RegisterAnimalTypes();
        Open({0, 10});
        for (int plot = 0; plot < 2; ++plot) {
            hub_->SelectLevel(plot);
            hub_->StartGame();
        }
        day_.automatic = false;
        day_.speed = 1;
        auto& rules = Create("Spawn System").AddComponent<AnimalSpawnSystem>();
        rules.timeOfday = &day_;
        for (auto* rarity : {&common_, &rare_}) rarity->SetData("SpawnChance", 100);
        auto& spawnerObject = Create("Spawner");
        spawnerObject.SetActive(false);
        spawner_ = &spawnerObject.AddComponent<AnimalSpawner>();
        manager_ = &Create("Notifications").AddComponent<AnimalVisitNotificationManager>();
        manager_->animalSpawner = spawner_;
        manager_->rarityFilter = {&rare_};
        manager_->minTimeBetweenNotifications = 3600;
    }
    AnimalEntity& Species(const std::string& name, Ostrello::Entity& rarity, int minTreeLevel = 1) {
        species_.push_back(std::make_unique<AnimalEntity>());
        AnimalEntity& animal = *species_.back();
        animal.name = name;
        animal.id = 900 + static_cast<int>(species_.size());
        animal.minTreeLevel = minTreeLevel;
        animal.SetData("Rarity", Ostrello::Boxed::Object(&rarity));
        Engine::SceneObject& visitor = Template(name);
        auto& controller = visitor.AddComponent<AnimalController>();
        controller.id = &animal;
        spawner_->animals.emplace_back(&controller);
        return animal;
    }
    static Engine::DateTime At(int hour, int minute) {
        return Engine::DateTime::Create(2026, 6, 1, hour, minute, 0);
    }

    TimeOfDay day_;
    Ostrello::Entity common_;
    Ostrello::Entity rare_;
    AnimalSpawner* spawner_ = nullptr;
    AnimalVisitNotificationManager* manager_ = nullptr;
    std::vector<std::unique_ptr<AnimalEntity>> species_;
};

// Two rare animals that could both come at 10:00 are told of an hour apart: the second from
// 11:00 on, which is the check at 11:05. A common one, and one that no tree is grown enough
// for, are not told of at all.
TEST_F(VisitForecast, EachRareAnimalIsToldOfOnceAndApart) {
    Species("Owl", rare_);
    Species("Sparrow", common_);
    Species("Deer", rare_, 9);
    Species("Fox", rare_);
    std::vector<VisitNotice> notices = manager_->ForecastVisits(At(9, 58));
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].time, At(10, 0));
    EXPECT_EQ(notices[0].title, "Animal Visit");
    EXPECT_EQ(notices[0].body, "Owl has come to visit your tree!");
    EXPECT_EQ(notices[1].time, At(11, 5));
    EXPECT_EQ(notices[1].body, "Fox has come to visit your tree!");
}

}  // namespace
