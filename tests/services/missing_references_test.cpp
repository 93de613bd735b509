/*
 * Runs a table of cases, each building a component that lacks something it needs and checking the
 * error that results. Placed gives an inactive object, a case adds its component and then
 * activates the object or calls the operation directly, and Failure turns the outcome into text.
 * The cases share one world, one log and the same combo and score, so they run in order and what
 * they leave behind stays.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"
#include "foundation/keys/key.h"
#include "foundation/templates/template_connection.h"
#include "services/entities/entity_builder.h"
#include "services/entities/entity_display_populator.h"
#include "services/entities/entity_unlock.h"
#include "services/scoring/combo_display.h"
#include "services/scoring/combo_scoring.h"
#include "services/scoring/score.h"
#include "services/scoring/score_display.h"
#include "services/scoring/tag_rank_unlock.h"
#include "services/services_fixture.h"
#include "services/spawning/poolable_effects.h"
#include "services/spawning/random_spawner.h"
#include "services/timing/scene_object_time.h"
#include "services/timing/timed_object.h"

namespace {

using Engine::SceneObject;
using Engine::Log::Level;

/// A component whose designer left out what it works with fails that one operation with an error
/// that names what is missing; the run and the other components go on.
class MissingReferenceTest : public Testing::ServicesTest {
protected:
    MissingReferenceTest() {
        oak_.name = "oak";
        oak_.id = 3;
        // The sprite case refers to oak_, so the entity gets its id and goes into the key table
        // first; what that case then lacks is the renderer alone.
        Ostrello::Key::InitializeKeys(std::vector<Engine::Object*>{&oak_});
        score_.saveOnChange = false;
        // The combo is complete, which leaves the display's animator as the missing piece in its
        // case.
        combo_.score = &score_;
    }

    /// An inactive object of the given name, with a text, to be given its component.
    SceneObject& Placed(const std::string& name) {
        SceneObject& object = Create(name);
        // Hooks that run on activation wait until the case has set its fields and activates the
        // object. Cases that call a method directly leave it inactive.
        object.SetActive(false);
        object.AddComponent<Engine::RectTransform>();
        object.AddComponent<Engine::Text>();
        return object;
    }

    /// The text of the error that `act` threw, or that a hook it ran logged.
    std::string Failure(const std::function<void()>& act) {
        try {
            act();
        } catch (const std::exception& error) {
            return error.what();
        }
        // An error inside an engine hook reaches the log, not the caller, so the last logged error
        // stands in for a thrown one. With neither, the empty text matches no expected fragment
        // and the case fails.
        const std::vector<std::string> logged = log_.Messages(Level::Error);
        return logged.empty() ? std::string() : logged.back();
    }

    Ostrello::Entity oak_;
    Ostrello::Score score_;
    Ostrello::ComboScoring combo_;
};

TEST_F(MissingReferenceTest, EachOperationEndsWithAnErrorNamingWhatIsMissing) {
    struct Case {
        const char* what;
        std::function<void()> act;
        // A fragment of the message, searched for anywhere in it.
        const char* error;
    };
    const Case cases[] = {
        {"a timed object without a timer",
         [&] { Placed("Timed").AddComponent<Ostrello::TimedObject>().GetSceneObject().SetActive(true); },
         "has no timer to check"},
        {"a sprite builder without a sprite renderer",
         [&] {
             SceneObject& object = Placed("Sprite");
             object.AddComponent<Ostrello::Identification>().entity = &oak_;
             object.AddComponent<Ostrello::EntitySprite>();
             object.SetActive(true);
         },
         "The sprite builder on"},
        {"an unlock button without an entity or a currency",
         [&] {
             SceneObject& object = Placed("Buy");
             object.AddComponent<Engine::Button>();
             auto& button = object.AddComponent<Ostrello::EntityUnlockButton>();
             object.SetActive(true);
             button.TryPurchase();
         },
         "The unlock button on"},
        {"an unlock counter without a scroll snap",
         [&] { Placed("Counter").AddComponent<Ostrello::EntityUnlockCounter>().IndexChanged(0); },
         "The unlock counter on"},
        {"a populator without a kind, container or template",
         [&] { Placed("List").AddComponent<Ostrello::EntityDisplayPopulator>().Populate(); },
         "The populator on"},
        {"a random spawner that counts without a type key",
         [&] {
             auto& spawner = Placed("Random").AddComponent<Ostrello::RandomSpawner>();
             // Counting is what makes the spawner need a type key.
             spawner.spawnCountDelay = true;
             spawner.Spawn();
         },
         "The random spawner on"},
        {"an effect that is not pooled",
         [&] { Placed("Effect").AddComponent<Ostrello::PoolableEffects>().Destroy(); }, "is not pooled"},
        {"an object clock that scales an animator it lacks",
         [&] {
             SceneObject& object = Placed("Clock");
             object.AddComponent<Ostrello::SceneObjectTime>().affectAnimationTimescale = true;
             object.SetActive(true);
         },
         "There is no animator on"},
        {"a rank unlock without a ranking",
         [&] {
             Ostrello::TagRankUnlock tag;
             tag.name = "rank";
             Ostrello::TemplateConnection locked;
             // Not unlocked by default, so Run has to turn to the missing ranking.
             locked.unlockedByDefault = false;
             tag.Run(locked, Placed("Unlocked"));
         },
         "has no ranking to unlock by"},
        {"a combo display without a combo",
         [&] {
             Placed("Combo").AddComponent<Ostrello::ComboDisplay>().GetSceneObject().SetActive(true);
             // The step lets the first update run as well, so an error from either it or the
             // activation is caught.
             Step();
         },
         "has no combo to follow"},
        {"an animated combo display without its animator",
         [&] {
             auto& display = Placed("Bumped").AddComponent<Ostrello::ComboDisplay>();
             display.combo = &combo_;
             display.animate = true;
             display.GetSceneObject().SetActive(true);
             Step();
             // The display must already be following the combo, hence the step before. This also
             // leaves the combo raised for the check at the end.
             combo_.IncrementCombo(1);
         },
         "an animated combo display needs its animator"},
        {"a counting score display without its animator",
         [&] {
             auto& display = Placed("Counted").AddComponent<Ostrello::ScoreDisplay>();
             display.scoreObject = &score_;
             display.animate = true;
             display.GetSceneObject().SetActive(true);
             Step();
             score_.SetPoints(5);
         },
         "a counting score display needs its animator"},
    };
    for (const Case& c : cases) {
        // Failure reads the last logged error, so one left from the previous case could pass for
        // this one's.
        log_.Clear();
        EXPECT_NE(Failure(c.act).find(c.error), std::string::npos) << c.what;
    }
    // The run goes on, and the combo whose display lacks its animator still times out.
    Step(100, 0.04);
    // 100 steps of 0.04 s give the raised combo 4 s to run out.
    EXPECT_EQ(combo_.CurrentCombo(), 0);
}

}  // namespace
