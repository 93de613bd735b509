#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "animals/animals_fixture.h"
#include "animals/behaviour_tree/utility_machine.h"
#include "animals/movement/base_animal_movement.h"
#include "animals/movement/flying_movement.h"
#include "animals/movement/hybrid_movement.h"
#include "animals/spawning/animal_entity.h"
#include "animals/visitors/animal_controller.h"
#include "engine/animation/animator.h"
#include "engine/registration.h"
#include "foundation/application/persistent_data.h"
#include "interaction/registration.h"
#include "platform/preference_store.h"
#include "platform/temporary_folder.h"
#include "support/shipped_content.h"

namespace {

// The flags choose which checks apply. Without walks the walking test is skipped as a whole; hops
// drops only the demand that some foot be planted in each frame, while sinking and sliding are
// still checked.
struct Species {
    const char* name;
    bool walks;  // on the ground, on feet that must stay put while planted
    bool hops;   // leaves the ground with every step
};

const std::vector<Species> All = {
    {"rabbit", true, true},  {"hedgehog", true, false}, {"frog", true, true},        {"fox", true, false},
    {"badger", true, false}, {"deer", true, false},     {"butterfly", false, false}, {"bee", false, false},
    {"bat", false, false},   {"sparrow", true, true},   {"robin", true, true},       {"owl", true, true},
};

void PrintTo(const Species& species, std::ostream* out) { *out << species.name; }

constexpr double Frame = 1.0 / 60;
constexpr float OnGround = 0.002f;  // units above the ground at which a foot counts as planted
constexpr float Sunk = 0.004f;      // units below it that a foot may dip between keys

/// The shipped visitors with everything they refer to, read from the content folder; each test
/// places one, stills its mind and its movement and plays its animator by hand.
class ShippedSpecies : public Testing::AnimalsTest, public testing::WithParamInterface<Species> {
protected:
    // The store, the types and the importers are set up before Load reads the content that depends
    // on them.
    ShippedSpecies() {
        // Whether a species is unlocked is stored, and the prompt to photograph it reads that.
        store_ = std::make_unique<Engine::PreferenceStore>(folder_.Path(), clock_);
        Ostrello::PersistentData::UseStore(store_.get());
        Ostrello::RegisterInteractionTypes();  // calls on animation states, the nutrients' sparkles
        Engine::AddEngineImporters(library_);
        Load(Testing::ShippedContent(
            AMBERGROVE_SOURCE_DIR "/content",
            {"assets/animals",  "templates/animals", "art/animals",      "animation/animals",
             "assets/trees",    "assets/compendium", "art/compendium",   "assets/garden",
             "templates/trees", "art/trees",         "art/seeds",        "art/levels",
             "art/garden",      "shaders",           "assets/nutrients", "templates/nutrients",
             "art/nutrients",   "assets/upgrades",   "art/upgrades",     "assets/scores",
             "sounds/effects",  "sounds/calls",      "assets/effects"}));
    }

public:
    // The world belongs to the base fixture, whose members are destroyed after those of this
    // class. Without the explicit reset the visitors would outlive store_.
    ~ShippedSpecies() override { world_.reset(); }  // visitors go before the store they read

protected:
    // Puts the species at the origin with no rotation, so later positions can be read directly as
    // distance travelled. A missing template throws, which ends the test before anything uses the
    // animal.
    Engine::SceneObject& Place() {
        Engine::SceneObject* species = library_.Template(std::string("templates/animals/") + GetParam().name);
        if (!species) throw std::runtime_error("no template");
        Engine::SceneObject& animal = Engine::Instantiate(*species, {0, 0, 0}, {});
        if (auto* machine = animal.GetComponent<Ostrello::UtilityMachine>()) machine->SetEnabled(false);
        animal.GetComponent<BaseAnimalMovement>()->SetEnabled(false);
        animator_ = animal.GetComponent<Engine::Animator>();
        return animal;
    }

    // Walks the whole tree of children depth first, the object itself included, and collects those
    // named exactly "Toe". The pointers are good for as long as the animal exists.
    static void Toes(Engine::SceneObject& object, std::vector<Engine::Transform*>& toes) {
        if (object.name == "Toe") toes.push_back(&object.GetTransform());
        for (std::size_t i = 0; i < object.ChildCount(); ++i) Toes(object.Child(i), toes);
    }

    Engine::Animator* animator_ = nullptr;
    Testing::TemporaryFolder folder_;
    // Declared after folder_ so that it is destroyed first, while the folder it was opened on
    // still exists.
    std::unique_ptr<Engine::PreferenceStore> store_;
};

TEST_P(ShippedSpecies, IsACompleteVisitor) {
    Engine::SceneObject& animal = Place();
    auto* controller = animal.GetComponent<AnimalController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->ID(), nullptr);
    // The expected name is the template's with its first letter raised: for "rabbit", "R" is
    // joined to name + 1, which is "abbit", giving "Rabbit".
    EXPECT_EQ(controller->ID()->BaseName(),
              std::string(1, static_cast<char>(std::toupper(GetParam().name[0]))) + (GetParam().name + 1));
    EXPECT_EQ(controller->ID()->Template(),
              library_.Template(std::string("templates/animals/") + GetParam().name));
    EXPECT_NE(controller->ID()->SpawnChance(), 0) << "every species has a rarity";
    EXPECT_TRUE(controller->animalSpriteObject);
    EXPECT_TRUE(controller->photoPromptObject);
    ASSERT_NE(animator_, nullptr);
    EXPECT_TRUE(animator_->applyRootMotion);
    if (auto* flier = animal.GetComponent<FlyingMovement>()) {
        EXPECT_TRUE(flier->spriteTransform);
        EXPECT_TRUE(flier->noise);
        EXPECT_GT(flier->maxSpeed, 0);
        EXPECT_GT(flier->maxHeight, 1);
    }
    Step(120, Frame);
    const std::vector<std::string> errors = log_.Messages(Engine::Log::Level::Error);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_P(ShippedSpecies, StandsOnItsFeetAndWalksWithoutSliding) {
    if (!GetParam().walks) GTEST_SKIP() << "it only flies";
    Engine::SceneObject& animal = Place();
    std::vector<Engine::Transform*> toes;
    Toes(animal, toes);
    ASSERT_GE(toes.size(), 2u);
    // A second and a half of idling, so the pose measured is the settled standing one.
    Step(90, Frame);
    for (Engine::Transform* toe : toes) EXPECT_NEAR(toe->Position().y, 0, OnGround) << "standing";

    for (const char* gait : {"Walk", "Run"}) {
        // A species need not have both gaits; one its animator has no parameter for is passed
        // over.
        if (!animator_->HasParameter(Engine::Animator::StringToHash(gait))) continue;
        animator_->SetBool(gait, true);
        Step(30, Frame);  // into the gait's own clip
        std::vector<Engine::Vector3> last;
        last.reserve(toes.size());
        for (Engine::Transform* toe : toes) last.push_back(toe->Position());
        float body = animal.GetTransform().Position().x;
        float travelled = 0;
        for (int frame = 0; frame < 180; ++frame) {
            Step(1, Frame);
            const float step = animal.GetTransform().Position().x - body;
            body += step;
            travelled += step;
            bool planted = false;
            for (std::size_t i = 0; i < toes.size(); ++i) {
                const Engine::Vector3 now = toes[i]->Position();
                EXPECT_GT(now.y, -Sunk) << gait << ": a foot sinks into the ground at frame " << frame;
                // A foot counts as planted only if it was down in the previous frame too. A foot
                // that is just landing or lifting may still move sideways, and would otherwise be
                // reported as sliding.
                if (now.y < OnGround && last[i].y < OnGround) {
                    planted = true;
                    // The allowance grows with the body's own step. If the body moves 0.02 in a
                    // frame, a planted foot may shift by less than 0.2 * 0.02 + 0.002 = 0.006; a
                    // foot dragged along with the body would move the full 0.02 and fail.
                    EXPECT_LT(std::abs(now.x - last[i].x), 0.2f * std::abs(step) + 0.002f)
                        << gait << ": a planted foot slides at frame " << frame;
                }
                last[i] = now;
            }
            if (!GetParam().hops) {
                EXPECT_TRUE(planted) << gait << ": every foot is off the ground at frame " << frame;
            }
        }
        EXPECT_GT(travelled, 0.5f) << gait << " carries the animal forward";
        animator_->SetBool(gait, false);
        // A second to leave this gait, so that the next one does not start in the middle of it.
        Step(60, Frame);
    }
}

TEST_P(ShippedSpecies, TurnsRoundToWalkTheOtherWay) {
    Engine::SceneObject& animal = Place();
    auto* flier = animal.GetComponent<FlyingMovement>();
    if (flier && !flier->canRotate) GTEST_SKIP() << "it looks the same from either side";
    const bool hybrid = animal.GetComponent<HybridMovement>() != nullptr;
    // A species that only flies is turned in flight. A hybrid is treated as a walker here and
    // turns on the ground.
    if (flier && !hybrid) {
        animator_->SetBool("Fly", true);
        animator_->SetFloat("Speed", 1);
    }
    Step(30, Frame);
    animator_->SetTrigger("Flip");
    Step(60, Frame);
    // The animal starts with its right side along +x, so -1 means a complete half turn.
    EXPECT_NEAR(animal.GetTransform().Right().x, -1, 1e-3);
    EXPECT_NEAR(animal.GetTransform().Position().x, 0, 1e-3) << "turning on the spot";
    if (flier && !hybrid) return;
    const float before = animal.GetTransform().Position().x;
    animator_->SetBool("Walk", true);
    Step(60, Frame);
    // Walking carries the animal along the way it faces, so after the turn x must fall, by more
    // than 0.1 within a second.
    EXPECT_LT(animal.GetTransform().Position().x, before - 0.1f);
}

// The species' names reach the test names through `PrintTo`: a name generator of its own would put
// the printed value beside the name in the test list.
INSTANTIATE_TEST_SUITE_P(Visitors, ShippedSpecies, testing::ValuesIn(All));

}  // namespace
