/*
 * Puts identified bodies in and around trigger volumes, steps physics, and checks what the sensors
 * list and what their filters accept. Detections change through physics contacts, so a test has to
 * step the world after placing or moving a body. Dynamic sensors add timed sightings on top of the
 * detections, and global sensors are registered by key for any caller to query. Status effects are
 * checked at the end, as clones made from a shared asset.
 */
#include <gtest/gtest.h>

#include <string>

#include "animals/animals_fixture.h"
#include "animals/sensors/dynamic_sensor.h"
#include "animals/sensors/global_sensor.h"
#include "animals/sensors/range_filters.h"
#include "animals/sensors/sensor.h"
#include "animals/sensors/status_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"

namespace Testing {

/// An effect that counts what is asked of it.
class Glow : public Ostrello::StatusEffect {
public:
    using StatusEffect::Initialize;
    // The target doubles as the sign of being initialized: an instance that has not been given
    // one, such as the asset itself, cannot be applied.
    bool CanApply() override { return target != nullptr; }
    void Apply() override { SetApplied(true); }
    void Remove() override { SetApplied(false); }
    // Overriding one Initialize would hide the base's other overloads of that name; the
    // using-declaration keeps them callable.
    void Initialize(Engine::SceneObject& on) override { target = &on; }
    Engine::SceneObject* target = nullptr;
};

}  // namespace Testing

namespace {

using Ostrello::Identification;

class SensorTest : public Testing::AnimalsTest {
protected:
    // Glow is registered before loading because an asset names it. The wren carries a scent of 3
    // and the fox none, which is what the smell test tells them apart by. The nose lists a Key
    // among its filters on purpose.
    SensorTest() {
        Engine::TypeRegistry::Add<Testing::Glow, Ostrello::StatusEffect>("Glow");
        Load({{"entities/wren.yaml", "Entity: {id: 101, data: [{key: scent, dynamicValue: {float: 3}}]}"},
              {"entities/fox.yaml", "Entity: {id: 102}"},
              {"keys/birds.yaml", "Key: {id: 103}"},
              {"filters/smell.yaml", "SmellFilter: {rangeKey: scent, wind: [0, 0, 0]}"},
              {"filters/sound.yaml", "SoundFilter: {}"},
              {"effects/glow.yaml", "Glow: {id: 104}"},
              {"templates/nose.yaml",
               "name: Nose\ncomponents:\n  - SphereCollider: {isTrigger: true, radius: 5}\n"
               "  - Sensor: {interestFilterObjects: [filters/smell, keys/birds]}"},
              {"templates/ear.yaml",
               "name: Ear\ncomponents:\n  - SphereCollider: {isTrigger: true, radius: 5}\n"
               "  - DynamicSensor: {staleTime: 1, interestFilterObjects: [filters/sound]}"},
              {"templates/lookout.yaml",
               "name: Lookout\ncomponents:\n  - SphereCollider: {isTrigger: true, radius: 5}\n"
               "  - GlobalSensor: {key: keys/birds}"}});
    }

    // The collider is made a trigger and sized before the sensor is added, so the sensor starts
    // out with its volume in place.
    template <class T = Ostrello::Sensor>
    T& MakeSensor(const std::string& name, float radius = 5) {
        Engine::SceneObject& object = Create(name);
        auto& volume = object.AddComponent<Engine::SphereCollider>();
        volume.SetTrigger(true);
        volume.SetRadius(radius);
        return object.AddComponent<T>();
    }
    Identification& Visitor(const std::string& name, Engine::Vector3 at,
                            const std::string& entity = "entities/wren") {
        return *Body(name, at, entity.c_str()).GetComponent<Identification>();
    }
    // Two steps by default, to let a placed or moved body be reported before the checks.
    void Physics(int steps = 2) { Step(steps, 0.02); }
    // Keeps the sensor's own order, so comparisons with a vector also check the order of entry.
    static std::vector<Identification*> Seen(Ostrello::Sensor& sensor) {
        std::vector<Identification*> seen;
        for (const auto& detection : sensor.Detections()) seen.push_back(detection.Get());
        return seen;
    }
};

// Each body but one fails for a single reason: Far lies outside, Untagged has no tag, and Other
// sits on a layer that is masked out.
TEST_F(SensorTest, ItListsInterestingObjectsInsideItsVolumeInOrderOfEntry) {
    auto& sensor = MakeSensor("Eye");
    sensor.tagMask = "Bird";
    Identification& far = Visitor("Far", {20, 0, 0});
    Identification& near = Visitor("Near", {1, 0, 0});
    near.GetSceneObject().tag = "Bird";
    Identification& untagged = Visitor("Untagged", {2, 0, 0});
    Identification& other = Visitor("Other", {3, 0, 0});
    other.GetSceneObject().tag = "Bird";
    other.GetSceneObject().layer = 4;
    // The mask has one bit per layer; this one leaves out bit 4 and lets all other layers through.
    sensor.layerMask = ~(1 << 4);
    Physics();
    EXPECT_EQ(Seen(sensor), std::vector<Identification*>{&near});
    EXPECT_FALSE(sensor.IsInteresting(untagged));
    EXPECT_FALSE(sensor.IsInteresting(other));

    far.GetSceneObject().tag = "Bird";
    far.GetSceneObject().GetTransform().SetPosition({0, 0, 0});
    Physics();
    // Far now sits nearer the centre than Near but entered later, so it comes second: the list is
    // not sorted by distance.
    EXPECT_EQ(Seen(sensor), (std::vector<Identification*>{&near, &far}));
    near.GetSceneObject().GetTransform().SetPosition({30, 0, 0});
    Physics();
    EXPECT_EQ(Seen(sensor), std::vector<Identification*>{&far});
}

// All three visitors are inside the volume of radius 5, so what separates them is the filter: at 3
// the scent just reaches, at 3.5 it does not, and the fox has no scent to smell.
TEST_F(SensorTest, FiltersFromContentJudgeBySmellAndSound) {
    log_.Clear();
    auto& nose = Placed<Ostrello::Sensor>("templates/nose");
    // The key is no filter: reported once and passed over.
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "Cannot convert"));
    // The entry that could not be converted still counts in the list, so judging has to step over
    // it.
    ASSERT_EQ(nose.interestFilters.size(), 2u);
    Identification& close = Visitor("Close", {0, 3, 0});  // exactly at its scent's range
    Identification& beyond = Visitor("Beyond", {3.5f, 0, 0});
    Identification& scentless = Visitor("Scentless", {1, 0, 0}, "entities/fox");
    Physics();
    EXPECT_EQ(Seen(nose), std::vector<Identification*>{&close});
    EXPECT_FALSE(nose.IsInteresting(beyond));
    EXPECT_FALSE(nose.IsInteresting(scentless));

    // The smell is measured from a point moved back against the wind.
    auto* smell = library_.Find<Ostrello::SmellFilter>("filters/smell");
    // Moved back against a downward wind, the source at height 3 lies higher still, beyond the
    // scent's range of 3. An upward wind brings it closer instead.
    smell->wind = {0, -1, 0};
    EXPECT_FALSE(smell->CheckFilter(&close, &nose.GetSceneObject()));
    smell->wind = {0, 1, 0};
    EXPECT_TRUE(smell->CheckFilter(&close, &nose.GetSceneObject()));
    // Without the sensing object there is no position to measure from, so the filter refuses. The
    // sound filter does the same below.
    EXPECT_FALSE(smell->CheckFilter(&close));

    auto& sound = *library_.Find<Ostrello::SoundFilter>("filters/sound");
    EXPECT_FALSE(sound.CheckFilter(&scentless, &nose.GetSceneObject()));  // 1 m off, heard within 0.25 m
    // The sphere on the heard object is its range of sound. A radius of 1 at a distance of exactly
    // 1 is heard, so the edge is included.
    scentless.GetSceneObject().GetComponent<Engine::SphereCollider>()->SetRadius(1);
    EXPECT_TRUE(sound.CheckFilter(&scentless, &nose.GetSceneObject()));
    Engine::SceneObject& silent = Create("Silent");
    auto& unheard = silent.AddComponent<Identification>();
    EXPECT_FALSE(sound.CheckFilter(&unheard, &nose.GetSceneObject()));  // no sphere to sound within
    EXPECT_FALSE(sound.CheckFilter(&scentless));
}

TEST_F(SensorTest, ADynamicSensorForgetsStaleSightingsAllAtOnce) {
    auto& ear = Placed<Ostrello::DynamicSensor>("templates/ear");
    Identification& wren = Visitor("Wren", {0, 0, 0});
    Identification& fox = Visitor("Fox", {1, 0, 0}, "entities/fox");
    // The fox is 1 away from the ear, so its default sphere would not reach; both spheres are
    // widened to make both visitors heard.
    wren.GetSceneObject().GetComponent<Engine::SphereCollider>()->SetRadius(1);
    fox.GetSceneObject().GetComponent<Engine::SphereCollider>()->SetRadius(2);
    Physics();
    ASSERT_EQ(ear.DynamicDetections().size(), 2u);
    const Ostrello::SensorObject& sighting = ear.DynamicDetections().at(fox.Key());
    EXPECT_EQ(sighting.ID(), &fox);
    EXPECT_EQ(sighting.Position(), Engine::Vector3(1, 0, 0));
    // With the two steps before, 0.94 seconds have passed, just short of the staleTime of 1. The
    // next ten steps bring it to 1.14.
    Step(45, 0.02);  // 0.9 s
    EXPECT_EQ(ear.DynamicDetections().size(), 2u);
    Step(10, 0.02);
    EXPECT_TRUE(ear.DynamicDetections().empty());
    EXPECT_EQ(ear.Detections().size(), 2u);  // the detections themselves stay while inside
}

// A key belongs to one sensor at a time: the first to register keeps it, and a later one with the
// same key is refused with an error.
TEST_F(SensorTest, AGlobalSensorAnswersAnyAgentWhileItLives) {
    auto* birds = library_.Find<Ostrello::Key>("keys/birds");
    auto& lookout = Placed<Ostrello::GlobalSensor>("templates/lookout");
    // Cleared so that the message found below can come from the second sensor alone.
    log_.Clear();
    auto& refused = Placed<Ostrello::GlobalSensor>("templates/lookout");
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "already has a Global Sensor"));
    EXPECT_EQ(Ostrello::GlobalSensor::GetSensor(birds), &lookout);

    // The two at equal distance are met in turn, since physics reports one step's contacts in no
    // set order: the first met wins the tie.
    Identification& first = Visitor("First", {2, 0, 0});
    Physics();
    Identification& tie = Visitor("Tie", {-2, 0, 0});
    // At 0.5 this would be the closest to the origin, so the query below shows that a destroyed
    // object is passed over although it stays in the list.
    Identification& gone = Visitor("Gone", {0.5f, 0, 0});
    Physics();
    ASSERT_EQ(lookout.Detections().size(), 3u);
    world_->DestroyImmediate(gone.GetSceneObject());  // stays listed: it never left
    EXPECT_EQ(Ostrello::GlobalSensor::GetClosestInterest(birds, {0, 0, 0}), &first);
    // From (-1, 0, 0) the distances are 1 to Tie and 3 to First, so distance decides and the order
    // of meeting does not matter.
    EXPECT_EQ(Ostrello::GlobalSensor::GetClosestInterest(birds, {-1, 0, 0}), &tie);

    // The refused one leaving does not take the registered one with it.
    world_->DestroyImmediate(refused.GetSceneObject());
    EXPECT_EQ(Ostrello::GlobalSensor::GetSensor(birds), &lookout);
    // Destroying the registered sensor frees its key; queries then answer null and log an error.
    world_->DestroyImmediate(lookout.GetSceneObject());
    log_.Clear();
    EXPECT_EQ(Ostrello::GlobalSensor::GetSensor(birds), nullptr);
    EXPECT_EQ(Ostrello::GlobalSensor::GetClosestInterest(birds, {0, 0, 0}), nullptr);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "is not a key for any Global Sensors"));
}

// Create copies the asset's values, such as the id, and gives the copy its target. The asset keeps
// no target and stays unapplied, so it can serve further targets.
TEST_F(SensorTest, AStatusEffectWorksOnAClonePerTarget) {
    auto& glow = *library_.Find<Testing::Glow>("effects/glow");
    Engine::SceneObject& target = Create("Target");
    std::unique_ptr<Ostrello::StatusEffect> effect = glow.Create(target);
    EXPECT_NE(effect.get(), &glow);
    EXPECT_EQ(effect->id, 104);
    EXPECT_TRUE(effect->CanApply());
    effect->Apply();
    EXPECT_TRUE(effect->Applied());
    EXPECT_FALSE(glow.Applied());
    EXPECT_FALSE(glow.CanApply());
}

}  // namespace
