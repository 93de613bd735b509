/*
 * Checks how a combo counts, times out and passes its points to a score, and how a ranking places
 * that score. The fixture joins a ComboScoring to a Score and writes each count, cancel and
 * timeout event into seen_, so that tests can compare the order of events. Three entities worth 10
 * points each feed the combo. Time moves in steps of a quarter second.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "foundation/entities/entity.h"
#include "foundation/templates/template_connection.h"
#include "foundation/values/dynamic_value.h"
#include "foundation/values/value_errors.h"
#include "services/scoring/combo_scoring.h"
#include "services/scoring/ranking.h"
#include "services/scoring/score.h"
#include "services/scoring/tag_rank_unlock.h"
#include "services/services_fixture.h"

namespace {

using Ostrello::ComboScoring;
using Ostrello::Ranking;

class ComboTest : public Testing::ServicesTest {
protected:
    ComboTest() {
        score_.id = 1;
        // Keeps changes of the score out of the stored data.
        score_.saveOnChange = false;
        combo_.score = &score_;
        combo_.pointsKey = "Points";
        // Reads the count inside the handler, which shows that it has changed by the time the
        // event is raised.
        combo_.onComboUpdated().Subscribe(
            nullptr, [this] { seen_.push_back("updated " + std::to_string(combo_.CurrentCombo())); });
        combo_.onComboCancel().Subscribe(nullptr, [this] { seen_.push_back("cancel"); });
        combo_.onComboTimeout().Subscribe(nullptr, [this] { seen_.push_back("timeout"); });
        for (int i = 0; i < 3; ++i) {
            worth_[i].id = 100 + i;
            // The points are found under the combo's pointsKey, so both names must agree.
            worth_[i].data.emplace_back("Points", std::int32_t{10});
            // Called by hand once the data is filled in, as these entities do not come from
            // content.
            Engine::AssetHooks::Loaded(worth_[i]);
        }
    }
    // The cast cuts off fractions, so pass multiples of 0.25: 3.25 seconds give 13 steps.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 4), 0.25); }

    // Declared before combo_, which points to it, so it is destroyed after it.
    Ostrello::Score score_;
    ComboScoring combo_;
    Ostrello::Entity worth_[3];
    std::vector<std::string> seen_;
};

TEST_F(ComboTest, CountsAreClampedAndStartTheTimeout) {
    combo_.SetCombo(150);
    EXPECT_EQ(combo_.CurrentCombo(), 99);
    combo_.SetCombo(-5);
    EXPECT_EQ(combo_.CurrentCombo(), 0);
    combo_.IncrementCombo(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(combo_.CurrentCombo(), 99);
    Seconds(3.25);
    // A timeout is announced first and the count is reset after it.
    EXPECT_EQ(seen_,
              (std::vector<std::string>{"updated 99", "updated 0", "updated 99", "timeout", "updated 0"}));
    EXPECT_THROW(combo_.TimeValue(), Ostrello::NotImplementedError);
    EXPECT_THROW(combo_.StartTimer(), Ostrello::NotImplementedError);
}

TEST_F(ComboTest, PointsWaitForTheEndAndAreMultipliedByTheCount) {
    for (auto& entity : worth_) {
        combo_.AddComboPoints(&entity);
        // Three waits of two seconds are longer than the timeout in total, so the combo lives on
        // only because each addition restarts it.
        Seconds(2);
    }
    EXPECT_EQ(combo_.CurrentCombo(), 3);
    EXPECT_EQ(combo_.Value(), 30);
    EXPECT_EQ(score_.Value(), 0);
    Seconds(1.25);
    // The 30 points gathered are multiplied by the count of 3.
    EXPECT_EQ(score_.Value(), 90);
    EXPECT_EQ(combo_.CurrentCombo(), 0);
    EXPECT_EQ(combo_.Value(), 0);
    EXPECT_EQ(seen_.back(), "updated 0");
    EXPECT_EQ(seen_[seen_.size() - 2], "timeout");

    // The same entity twice with the check: counted once, its points twice.
    combo_.AddComboPointsWithCheck(&worth_[0]);
    combo_.AddComboPointsWithCheck(&worth_[0]);
    EXPECT_EQ(combo_.CurrentCombo(), 1);
    EXPECT_EQ(combo_.Value(), 20);
    Ostrello::Entity worthless;
    // An entity without points raises the count from 1 to 2 but leaves the value at 20.
    combo_.AddComboPoints(&worthless);
    EXPECT_EQ(combo_.CurrentCombo(), 2);
    EXPECT_EQ(combo_.Value(), 20);
    EXPECT_THROW(combo_.AddComboPoints(nullptr), std::invalid_argument);

    // A cancel drops the points.
    seen_.clear();
    combo_.Cancel();
    // The order is the reverse of a timeout: the count is reset first, then the cancel is raised.
    EXPECT_EQ(seen_, (std::vector<std::string>{"updated 0", "cancel"}));
    // With no combo running, a cancel raises nothing.
    combo_.Cancel();
    EXPECT_EQ(seen_.size(), 2u);
    // Long enough for a timeout, which would have changed the score had the cancel left it
    // running.
    Seconds(4);
    EXPECT_EQ(score_.Value(), 90);

    // Products held within 32 bits.
    combo_.SetCombo(99);
    // 1073741823 times 99 is over 106 billion, so the product has to be held at 2147483647.
    combo_.SetPoints(std::numeric_limits<std::int32_t>::max() / 2);
    combo_.EndCombo();
    EXPECT_EQ(score_.Value(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(ComboTest, ImmediateModeSetsTheScoreToTheRunningTotal) {
    combo_.addPointsOnComboEnd = false;
    std::vector<std::int32_t> totals;
    for (auto& entity : worth_) {
        combo_.AddComboPoints(&entity);
        totals.push_back(score_.Value());
    }
    // Each entity's points are multiplied by the count at that moment: 10 x 1, then 10 x 2 more,
    // then 10 x 3 more.
    EXPECT_EQ(totals, (std::vector<std::int32_t>{10, 30, 60}));
    Seconds(3.25);
    // The points are already in the score, so the timeout adds nothing.
    EXPECT_EQ(score_.Value(), 60);
    combo_.AddComboPoints(&worth_[0]);
    // The new combo's total replaces the 60 instead of being added to it.
    EXPECT_EQ(score_.Value(), 10);

    ComboScoring orphan;
    orphan.addPointsOnComboEnd = false;
    // Immediate points need a score to go to, while a reset does without one.
    EXPECT_THROW(orphan.SetPoints(3), std::runtime_error);
    orphan.Reset();
}

TEST_F(ComboTest, RanksPlaceScoresBetweenTheirLimits) {
    Ranking ranking;
    ranking.name = "levels";
    ranking.score = &score_;
    EXPECT_THROW(ranking.GetRank(0), std::logic_error);
    EXPECT_THROW(ranking.FinalRank(), std::logic_error);
    ranking.ranks = {{"Seedling", 100, {}, 0}, {"Sapling", 250, {}, 0}, {"Tree", 500, {}, 0}};
    Engine::AssetHooks::Loaded(ranking);
    struct Case {
        std::int32_t points;
        int index;
    };
    // An upper limit belongs to the next rank: 99 is still in the first and 100 in the second. The
    // last rank has no end, so 500 and 10000 both stay at index 2.
    for (const Case c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{499, 2}, Case{500, 2}, Case{10000, 2}})
        EXPECT_EQ(ranking.GetRank(c.points).Index, c.index) << c.points;
    EXPECT_EQ(ranking.GetLowerLimit(ranking.ranks[0]), 0);
    EXPECT_EQ(ranking.GetLowerLimit(ranking.ranks[1]), 100);
    EXPECT_EQ(ranking.GetLowerLimit(ranking.ranks[2]), 250);
    EXPECT_EQ(&ranking.FinalRank(), &ranking.ranks[2]);
    score_.SetPoints(120);
    EXPECT_EQ(ranking.CurrentRank().name, "Sapling");

    Ranking disordered;
    disordered.ranks = {{"A", 100, {}, 0}, {"B", 50, {}, 0}};
    Engine::AssetHooks::BeforeStore(disordered);
    // Storing raises a limit that lies below the one before it, here from 50 to 100.
    EXPECT_EQ(disordered.ranks[1].upperLimit, 100);

    // The tag unlocks its entity once the rank's index reaches its level.
    Ostrello::TemplateConnection fox;
    fox.id = 77;
    fox.unlockedByDefault = false;
    Ostrello::TagRankUnlock tag;
    tag.ranking = &ranking;
    tag.level = 2;
    Engine::SceneObject& object = Create("Fox");
    // A score of 120 gives index 1, below the level of 2, so the entity stays locked.
    tag.Run(fox, object);
    EXPECT_FALSE(fox.IsUnlocked());
    score_.SetPoints(600);
    int unlocks = 0;
    Ostrello::Entity::onEntityUnlocked().Subscribe(nullptr, [&](Ostrello::Entity&) { ++unlocks; });
    tag.Run(fox, object);
    EXPECT_TRUE(fox.IsUnlocked());
    // Running the tag again on an unlocked entity raises no second event.
    tag.Run(fox, object);
    EXPECT_EQ(unlocks, 1);
}

}  // namespace
