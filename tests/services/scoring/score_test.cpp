#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/object/event.h"
#include "foundation/application/persistent_data.h"
#include "services/scoring/energy_score.h"
#include "services/scoring/key_scoring.h"
#include "services/scoring/rechargeable_score.h"
#include "services/scoring/score.h"
#include "services/scoring/score_add.h"
#include "services/services_fixture.h"

namespace {

using Engine::Log::Level;
using Ostrello::EnergyScore;
using Ostrello::SaveDataMap;
using Ostrello::SaveDataValue;
using Ostrello::Score;
using Ostrello::PersistentData::GetInt;
using Ostrello::PersistentData::GetString;
using Ostrello::PersistentData::HasKey;

constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();

class ScoreTest : public Testing::ServicesTest {
protected:
    ScoreTest() {
        clock_.SetCalendar(Engine::DateTime::Create(2026, 6, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
    }

    /// Text of the stamp `secondsAgo` before the clock's present.
    std::string StampAgo(double secondsAgo) const {
        return Engine::FormatGeneral(clock_.UtcNow().AddSeconds(-secondsAgo));
    }

    /// An energy score of id 7 with a stored value, and a stamp when `secondsAgo` is given.
    void Store(std::int32_t value, std::optional<double> secondsAgo = {}) {
        Ostrello::PersistentData::SetInt("Score7", value);
        if (secondsAgo) Ostrello::PersistentData::SetString("ScoreUpdateTime7", StampAgo(*secondsAgo));
    }
    EnergyScore& Energy(std::int32_t limit, std::int32_t value, std::int32_t time) {
        energy_.id = 7;
        energy_.name = "energy";
        energy_.rechargeLimit = limit;
        energy_.rechargeValue = value;
        energy_.rechargeTime = time;
        return energy_;
    }

    EnergyScore energy_;
};

TEST_F(ScoreTest, PointsAreClampedWithoutWrappingAndSavedAfterTheCallback) {
    Score score;
    score.id = 3;
    score.maxValue = 100;
    std::vector<std::int32_t> savedDuringCallback;
    score.onPointsChanged().Subscribe(nullptr, [&] { savedDuringCallback.push_back(score.SavedValue()); });

    score.SetPoints(250);
    EXPECT_EQ(score.Value(), 100);
    score.AddPoints(-300);
    EXPECT_EQ(score.Value(), 0);                                          // `minValue` is 0 by default
    EXPECT_EQ(savedDuringCallback, (std::vector<std::int32_t>{0, 100}));  // the previous stored value
    EXPECT_EQ(GetInt("Score3"), 0);

    score.maxValue = Most;
    score.SetPoints(Most - 1);
    score.AddPoints(Most);  // past 32 bits
    EXPECT_EQ(score.Value(), Most);
    score.minValue = std::numeric_limits<std::int32_t>::min();
    score.SetPoints(-5);
    score.AddPoints(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(score.Value(), std::numeric_limits<std::int32_t>::min());

    // Without saving, the stored value stays what it was, and is still what loads and travels.
    score.saveOnChange = false;
    score.SetPoints(42);
    EXPECT_EQ(GetInt("Score3"), std::numeric_limits<std::int32_t>::min());
    Ostrello::PersistentData::SetInt("Score3", 9);
    SaveDataMap data;
    score.GetSaveData(data);
    ASSERT_NE(data.Find("Score3"), nullptr);
    EXPECT_EQ(std::get<std::int64_t>(data.Find("Score3")->value), 9);
    score.Load();
    EXPECT_EQ(score.Value(), 9);
    score.defaultValue = 4;
    score.Reset();
    EXPECT_EQ(score.Value(), 4);
}

TEST_F(ScoreTest, TheCloudSaveRestoresWholeNumbersOnly) {
    struct Case {
        SaveDataValue value;
        std::int32_t points;  // -1: refused, the score stays as it was
    };
    const std::vector<Case> cases{
        {std::int64_t{12}, 12},
        {2.5, 2},
        {3.5, 4},
        {std::string("17"), 17},
        {SaveDataValue{}, 0},
        {std::int64_t{1} << 40, -1},
        {1e12, -1},
        {std::string("17 apples"), -1},
        {std::string(), -1},
    };
    for (const Case& c : cases) {
        Score score;
        score.id = 5;
        score.SetPoints(50);
        SaveDataMap data;
        data.Set("Score5", {"Coins", c.value});
        if (c.points < 0) {
            EXPECT_THROW(score.SetSaveData(data), std::invalid_argument) << c.value.index();
            EXPECT_EQ(score.Value(), 50);
        } else {
            score.SetSaveData(data);
            EXPECT_EQ(score.Value(), c.points) << c.value.index();
        }
    }
    Score score;
    score.id = 5;
    score.defaultValue = 8;
    score.SetSaveData(SaveDataMap{});  // no entry: the default, and saved
    EXPECT_EQ(score.Value(), 8);
    EXPECT_EQ(GetInt("Score5"), 8);
}

TEST_F(ScoreTest, LoadingEnablingPatchingAndDelayedPoints) {
    Ostrello::PersistentData::SetInt("Score2", 30);
    Score loads;
    loads.id = 2;
    loads.Initialize();
    EXPECT_EQ(loads.Value(), 30);

    // A score that does not load starts at its default whenever it is enabled, over the stored value.
    Score perRun;
    perRun.id = 2;
    perRun.autoLoad = false;
    perRun.defaultValue = 1;
    Engine::AssetHooks::Loaded(perRun);
    EXPECT_EQ(perRun.Value(), 1);
    EXPECT_EQ(GetInt("Score2"), 1);

    std::vector<Ostrello::Key*> keys{&loads};
    Ostrello::Key::InitializeKeys(keys);
    Score patch;
    patch.id = 2;
    patch.name = "coins";
    patch.maxValue = 10;
    patch.minValue = -10;
    patch.defaultValue = 5;
    patch.saveOnChange = false;
    EXPECT_TRUE(patch.ApplyPatch());
    EXPECT_EQ(loads.maxValue, 10);
    EXPECT_EQ(loads.minValue, -10);
    EXPECT_EQ(loads.defaultValue, 5);
    EXPECT_FALSE(loads.saveOnChange);

    // A patch whose id names a key of another kind applies no score's bounds, and says so.
    Ostrello::Key plain;
    plain.id = 9;
    Ostrello::Key::InitializeKeys(std::vector<Ostrello::Key*>{&plain});
    patch.id = 9;
    EXPECT_FALSE(patch.ApplyPatch());
    EXPECT_TRUE(log_.Contains(Level::Error, "is not a score"));
    log_.Clear();

    Engine::Event<> later;  // bound as content binds it, with both arguments stored
    Engine::PersistentCall call;
    call.target = &loads;
    call.method = "AddPointsAfterSeconds";
    call.argument = Engine::PersistentCall::Argument::Int;
    call.intValue = -3;
    call.secondArgument = Engine::PersistentCall::Argument::Float;
    call.secondFloatValue = 1;
    ASSERT_TRUE(later.Bind(call));
    later.Invoke();
    Step(20, 0.04);
    EXPECT_EQ(loads.Value(), 30);
    Step(10, 0.04);
    EXPECT_EQ(loads.Value(), 10);  // 27, within the patched bounds
}

TEST_F(ScoreTest, EnergyCreditsWholeStepsOfTheWallClock) {
    struct Case {
        std::int32_t value, limit, step, time;
        double secondsAgo;
        std::int32_t expected;
        std::optional<double> stampAgo;  // where the stored stamp is left; none: deleted
    };
    const std::vector<Case> cases{
        {1, 5, 1, 60, 150, 3, 30},    // two steps; the half step waited stays credited
        {4, 5, 2, 60, 60, 5, {}},     // capped at the limit, and the stamp goes
        {10, 2, -3, 60, 130, 4, 10},  // a decay from above
        {7, 2, -3, 60, 190, 2, {}},  {1, 5, 1, 60, 3.0e10, 5, {}},  // a millennium: no overflow
    };
    for (const Case& c : cases) {
        EnergyScore& energy = Energy(c.limit, c.step, c.time);
        Store(c.value, c.secondsAgo);
        energy.Load();
        EXPECT_EQ(energy.Value(), c.expected) << c.value << " by " << c.step;
        if (c.stampAgo)
            EXPECT_EQ(GetString("ScoreUpdateTime7"), StampAgo(*c.stampAgo)) << c.value << " by " << c.step;
        else
            EXPECT_FALSE(HasKey("ScoreUpdateTime7")) << c.value << " by " << c.step;
        EXPECT_EQ(GetInt("Score7"), c.expected);
    }

    // The next step falls due 30 seconds after the first case's moved stamp, in game time too.
    EnergyScore& energy = Energy(5, 1, 60);
    Store(1, 150);
    energy.Load();
    int changes = 0;
    energy.onPointsChanged().Subscribe(nullptr, [&] { ++changes; });
    Step(116, 0.25);
    EXPECT_EQ(changes, 0);
    Step(8, 0.25);
    EXPECT_EQ(changes, 1);  // without a read
    EXPECT_EQ(GetInt("Score7"), 4);
}

TEST_F(ScoreTest, EnergyOutsideItsRechargeWritesNoStampAndAFullScoreStartsAFreshStep) {
    EnergyScore& plain = Energy(5, 0, 60);
    plain.SetPoints(2);
    Step(10, 10.0);
    EXPECT_EQ(plain.Value(), 2);
    EXPECT_FALSE(HasKey("ScoreUpdateTime7"));

    // Full for an hour, then a spend: the hour does not pay for the spend.
    EnergyScore& energy = Energy(5, 1, 60);
    Store(5, 3600);
    energy.Load();
    EXPECT_EQ(energy.Value(), 5);
    EXPECT_FALSE(HasKey("ScoreUpdateTime7"));
    energy.AddPoints(-2);
    EXPECT_EQ(energy.Value(), 3);
    EXPECT_EQ(GetString("ScoreUpdateTime7"), StampAgo(0));
    Step(59, 1.0);
    EXPECT_EQ(energy.Value(), 3);
    Step(2, 1.0);
    EXPECT_EQ(energy.Value(), 4);
}

TEST_F(ScoreTest, EnergyRechargesAcrossARestartOnTopOfTheStoredValue) {
    {
        EnergyScore& energy = Energy(10, 1, 60);
        Store(8);
        energy.Load();
        energy.AddPoints(-6);  // 2, and the step starts now
        EXPECT_EQ(GetString("ScoreUpdateTime7"), StampAgo(0));
    }
    // The run ends: what it stored is read back from the disk by the next one.
    ReopenStore();
    clock_.SetCalendar(clock_.UtcNow().AddSeconds(250));  // closed for four steps and a bit
    EnergyScore restarted;
    restarted.id = 7;
    restarted.rechargeLimit = 10;
    restarted.rechargeValue = 1;
    restarted.rechargeTime = 60;
    restarted.Initialize();
    EXPECT_EQ(restarted.Value(), 6);
    EXPECT_EQ(GetString("ScoreUpdateTime7"), StampAgo(10));

    // A decaying score keeps its stamp through loading.
    EnergyScore decay;
    decay.id = 8;
    decay.rechargeLimit = 0;
    decay.rechargeValue = -1;
    decay.rechargeTime = 60;
    Ostrello::PersistentData::SetInt("Score8", 5);
    Ostrello::PersistentData::SetString("ScoreUpdateTime8", StampAgo(120));
    decay.Load();
    EXPECT_EQ(decay.Value(), 3);
    EXPECT_TRUE(HasKey("ScoreUpdateTime8"));
}

TEST_F(ScoreTest, BadStampsAndSettingsAreReportedAndRechargeSoundly) {
    // A stamp that cannot be read counts as none: the step starts now.
    EnergyScore& energy = Energy(5, 1, 60);
    Store(1);
    Ostrello::PersistentData::SetString("ScoreUpdateTime7", "31/12/2025 23:59:59");
    energy.Load();
    EXPECT_EQ(energy.Value(), 1);
    EXPECT_TRUE(log_.Contains(Level::Error, "cannot be read"));
    EXPECT_EQ(GetString("ScoreUpdateTime7"), StampAgo(0));

    // A clock set back: nothing is credited until one step after the stamp, which stays.
    log_.Clear();
    Store(1, -90);
    energy.Load();
    EXPECT_TRUE(log_.Contains(Level::Error, "set back"));
    Step(149, 1.0);
    EXPECT_EQ(energy.Value(), 1);
    EXPECT_EQ(GetString("ScoreUpdateTime7"), StampAgo(-90 + 149));
    Step(2, 1.0);
    EXPECT_EQ(energy.Value(), 2);

    // A recharge time that cannot divide is one error, and no recharge.
    log_.Clear();
    EnergyScore& broken = Energy(5, 1, 0);
    Store(1, 600);
    broken.Load();
    EXPECT_EQ(broken.Value(), 1);
    EXPECT_EQ(broken.Value(), 1);
    EXPECT_EQ(log_.Count(Level::Error), 1);
}

TEST_F(ScoreTest, EnergyCarriesItsStampInTheCloudSave) {
    EnergyScore& energy = Energy(5, 1, 60);
    Store(2, 30);
    energy.Load();
    SaveDataMap data;
    energy.GetSaveData(data);
    ASSERT_NE(data.Find("ScoreUpdateTime7"), nullptr);
    EXPECT_EQ(std::get<std::string>(data.Find("ScoreUpdateTime7")->value), StampAgo(30));
    EXPECT_EQ(data.Find("ScoreUpdateTime7")->key, "energy");

    SaveDataMap other;
    other.Set("Score7", {"energy", std::int64_t{1}});
    other.Set("ScoreUpdateTime7", {"energy", StampAgo(125)});
    energy.SetSaveData(other);
    EXPECT_EQ(energy.Value(), 3);  // the restored stamp's two steps

    other.Set("ScoreUpdateTime7", {"energy", std::int64_t{5}});
    EXPECT_THROW(energy.SetSaveData(other), std::invalid_argument);
    SaveDataMap withoutStamp;
    withoutStamp.Set("Score7", {"energy", std::int64_t{5}});
    energy.SetSaveData(withoutStamp);
    EXPECT_FALSE(HasKey("ScoreUpdateTime7"));
    SaveDataMap full;
    energy.GetSaveData(full);
    EXPECT_EQ(full.Find("ScoreUpdateTime7"), nullptr);
}

TEST_F(ScoreTest, ARechargeableScoreFillsEveryFrameCarryingParts) {
    Ostrello::RechargeableScore score;
    score.id = 4;
    score.maxValue = 100;
    score.saveOnChange = false;
    score.SetPoints(0);
    Step(60, 1.0 / 60);  // 1/6 of a point a frame
    EXPECT_NEAR(score.Value(), 10, 1);
    Step(600, 1.0 / 60);
    EXPECT_EQ(score.Value(), 100);  // it never stops, and is held at the maximum

    Ostrello::RechargeableScore broken;
    broken.id = 6;
    broken.rechargeTime = 0;
    broken.SetPoints(3);
    Step(10);
    EXPECT_EQ(broken.Value(), 3);
    EXPECT_TRUE(log_.Contains(Level::Error, "cannot recharge"));
}

TEST_F(ScoreTest, KeyScoringTalliesIntegersAndFloatsByKey) {
    Ostrello::Key oak, elm, ash;
    oak.name = "oak";
    elm.name = "elm";
    Ostrello::KeyScoring tally;
    tally.saveOnChange = false;
    int changes = 0;
    tally.onPointsChanged().Subscribe(nullptr, [&] { ++changes; });
    tally.AddPoints(oak, 5);
    tally.AddPoints(oak, 5);
    tally.AddPoints(elm, 2.75f);
    tally.AddPoints(elm, -5.0f);
    EXPECT_EQ(tally.GetIntValue(oak), 10);
    EXPECT_FLOAT_EQ(tally.GetFloatValue(elm), -2.25f);
    EXPECT_EQ(tally.Value(), 8);  // the float counts as -2
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(tally.Keys(), (std::vector<Ostrello::Key*>{&oak, &elm}));
    EXPECT_THROW(tally.AddPoints(oak, 1.0f), std::invalid_argument);
    EXPECT_THROW(tally.GetFloatValue(oak), std::invalid_argument);
    EXPECT_THROW(tally.GetIntValue(ash), std::out_of_range);
    EXPECT_THROW(tally.Load(), std::logic_error);
    EXPECT_THROW(tally.Save(), std::logic_error);
    tally.Reset();
    EXPECT_TRUE(tally.Keys().empty());
    EXPECT_EQ(changes, 0);
}

TEST_F(ScoreTest, ScoreAddTruncatesItsProduct) {
    Score score;
    score.id = 9;
    score.minValue = -100;
    struct Case {
        std::int32_t points;
        float multiplier;
        std::int32_t gain;
    };
    for (const Case c : {Case{3, 1.5f, 4}, Case{3, -1.5f, -4}, Case{Most, 4.0f, Most}}) {
        score.SetPoints(0);
        auto& add = Create("Add").AddComponent<Ostrello::ScoreAdd>();
        add.score = &score;
        add.points = c.points;
        add.multiplier = c.multiplier;
        Step();  // added before the first frame
        EXPECT_EQ(score.Value(), c.gain) << c.points << " x " << c.multiplier;
        world_->DestroyImmediate(add.GetSceneObject());
    }
    auto& orphan = Create("Orphan").AddComponent<Ostrello::ScoreAdd>();
    Step();
    EXPECT_TRUE(log_.Contains(Level::Error, "has no score"));
    EXPECT_THROW(orphan.Add(), std::runtime_error);
}

}  // namespace
