/*
 * Drives animals frame by frame through a small animator rig and checks where they end up, which
 * animator flags they raise and when they report arrival. Most tests give an animal a target with
 * Move and then step the world; root motion from the clips carries walkers, while fliers move
 * themselves. Expected positions follow from clip speed or maxSpeed times the step length, so
 * changing the rig or a step changes the numbers in the checks. The last two tests exercise the
 * hover noise and the state behaviours without any target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "animals/movement/flying_movement.h"
#include "animals/movement/ground_movement.h"
#include "animals/movement/hybrid_movement.h"
#include "animals/movement/movement_fixture.h"
#include "animals/movement/movement_state_behaviours.h"
#include "animals/movement/noise_animation.h"
#include "engine/animation/animator_controller.h"
#include "engine/particles/particle_system.h"

namespace {

using Type = MovementMap::MovementType;
using Ostrello::Target;

// A walker's rig in miniature: walking carries it 1.5 units a second and running 4, both by the
// clips' root motion; "Flip" turns it half round in half a second and then gives movement back.
const Engine::ContentFiles kRig = {
    {"clips/idle.yaml", "AnimationClip: {loop: true, length: 1}"},
    {"clips/walk.yaml", "AnimationClip:\n  loop: true\n  rootMotion: {positionX: [[0, 0], [1, 1.5]]}"},
    {"clips/run.yaml", "AnimationClip:\n  loop: true\n  rootMotion: {positionX: [[0, 0], [1, 4]]}"},
    {"clips/flip.yaml", "AnimationClip:\n  rootMotion: {rotationY: [[0, 0], [0.5, 180]]}"},
    {"animation/walker.yaml", R"(AnimatorController:
  parameters:
    - {name: Walk, type: Bool}
    - {name: Run, type: Bool}
    - {name: Flip, type: Trigger}
    - {name: Interacting, type: Bool}
    - {name: Speed, type: Float}
    - {name: Fly, type: Bool}
  layers:
    - name: Base
      defaultState: Idle
      states:
        - name: Idle
          clip: clips/idle
          transitions:
            - {to: Flip, conditions: [{parameter: Flip, mode: If}]}
            - {to: Run, conditions: [{parameter: Run, mode: If}]}
            - {to: Walk, conditions: [{parameter: Walk, mode: If}]}
        - name: Walk
          clip: clips/walk
          transitions:
            - {to: Flip, conditions: [{parameter: Flip, mode: If}]}
            - {to: Run, conditions: [{parameter: Run, mode: If}]}
            - {to: Idle, conditions: [{parameter: Walk, mode: IfNot}]}
        - name: Run
          clip: clips/run
          transitions:
            - {to: Flip, conditions: [{parameter: Flip, mode: If}]}
            - {to: Walk, conditions: [{parameter: Walk, mode: If}]}
            - {to: Idle, conditions: [{parameter: Run, mode: IfNot}]}
        - name: Flip
          clip: clips/flip
          behaviours: [{StateMoveControl: {}}]
          transitions: [{to: Idle, hasExitTime: true, exitTime: 1}]
)"}};

// Shared ground for the movement tests. An animal gets its rig, its movement component and an
// arrival counter in one call, so a test has just the target, the steps and the checks left to
// write.
class MovementKindsTest : public Testing::MovementTest {
protected:
    // The rig has to be in the library before Animal looks up its controller. Speed and Fly are
    // parameters without a transition, so a flier can write them without leaving its current clip.
    MovementKindsTest() { Load(kRig); }

    // The animator is complete, with controller and root motion, before the movement component is
    // added. With animated false the object gets no animator at all, which suits tests that just
    // choose targets; Bool needs an animator and must not be used on such an animal.
    template <class Kind>
    Kind& Animal(Engine::Vector3 at, bool animated = true) {
        Engine::SceneObject& object = Create("Animal");
        object.GetTransform().SetPosition(at);
        if (animated) {
            auto& animator = object.AddComponent<Engine::Animator>();
            animator.SetController(library_.Find<Engine::AnimatorController>("animation/walker"));
            animator.applyRootMotion = true;
        }
        auto& movement = object.AddComponent<Kind>();
        movement.canRotate = true;
        // The counter belongs to the fixture and not to the animal, so a test with several animals
        // would see their arrivals added together.
        movement.onTargetReached.Subscribe(nullptr, [this] { ++arrivals_; });
        return movement;
    }

    /// Frames of a tenth of a second until the animal arrives, at most `limit` of them.
    int StepUntilArrived(BaseAnimalMovement& movement, int limit = 200) {
        // An animal that never arrives yields `limit` itself, which is why callers expect a result
        // below 200. The default covers 20 seconds of world time. An animal that has already
        // arrived takes no step and yields 0.
        int frames = 0;
        while (!movement.ReachedTarget() && frames < limit) {
            Step(1, 0.1);
            ++frames;
        }
        return frames;
    }

    static bool Bool(BaseAnimalMovement& movement, int id) { return movement.animator->GetBool(id); }

    int arrivals_ = 0;
};

// The trip starts beyond the run distance, slows to a walk on the way and ends in a snap, so one
// run covers both gaits and the stop.
TEST_F(MovementKindsTest, AWalkerIsCarriedByItsClipsAndStopsOnItsTarget) {
    auto& walker = Animal<GroundMovement>({0, 0, 0});
    walker.SetStoppingDistance(0.3f);
    walker.Move(Target(Engine::Vector3(9, 0, 0)));
    Step(1, 0.1);
    EXPECT_TRUE(Bool(walker, BaseAnimalMovement::runHash));  // 9 away: farther than the run distance
    double lastX = walker.GetTransform().Position().x;
    bool walked = false;
    for (int frame = 0; frame < 100 && !walker.ReachedTarget(); ++frame) {
        Step(1, 0.1);
        const double x = walker.GetTransform().Position().x;
        EXPECT_GT(x, lastX);  // never back, never further than the clip's step and the last snap
        // The longest possible frame is a run step of 4 * 0.1 = 0.4 plus a snap over the stopping
        // distance of 0.3. The small remainder allows for float rounding.
        EXPECT_LE(x - lastX, 0.4 + 0.3 + 1e-4);
        walked = walked || Bool(walker, BaseAnimalMovement::walkHash);
        lastX = x;
    }
    // The loop above also ends after 100 frames without an arrival, so this has to hold before the
    // resting position means anything.
    ASSERT_TRUE(walker.ReachedTarget());
    EXPECT_TRUE(walked);
    // Snapped onto the target, then the walk clip's last step of that frame as it stops.
    EXPECT_NEAR(walker.GetTransform().Position().x, 9.15, 1e-3);
    // More frames after the arrival show that the flags were cleared: a walk flag left on would
    // add 0.15 a frame.
    Step(5, 0.1);
    EXPECT_NEAR(walker.GetTransform().Position().x, 9.15, 1e-3);  // standing, not sliding
    EXPECT_FALSE(Bool(walker, BaseAnimalMovement::walkHash));
    EXPECT_FALSE(Bool(walker, BaseAnimalMovement::runHash));
    EXPECT_FALSE(walker.canMove);
    // The five frames spent standing on the target must not report the arrival again.
    EXPECT_EQ(arrivals_, 1);
}

// Pins which side of each default distance is inclusive. At exactly 2.0 the walker still walks and
// at 1.99 it has arrived; at exactly 5.0 it walks and at 5.01 it runs.
TEST_F(MovementKindsTest, AWalkerChoosesItsGaitAtTheEdgesOfItsDistances) {
    struct Case {
        float distance;
        bool walk, run, arrived;
    };
    for (const Case& c : {Case{2.0f, true, false, false}, Case{1.99f, false, false, true},
                          Case{5.0f, true, false, false}, Case{5.01f, false, true, false}}) {
        auto& walker = Animal<GroundMovement>({0, 0, 0});
        // If the height of 3 counted, the 1.99 case would be about 3.6 away and the walker would
        // walk instead of arriving.
        walker.Move(Target(Engine::Vector3(c.distance, 3, 0)));  // height does not count for a walker
        // A step this short moves even a runner just 0.004, less than the 0.01 between the
        // neighbouring cases, so the clip cannot carry the walker over the edge being tested.
        Step(1, 0.001);
        EXPECT_EQ(Bool(walker, BaseAnimalMovement::walkHash), c.walk) << c.distance;
        EXPECT_EQ(Bool(walker, BaseAnimalMovement::runHash), c.run) << c.distance;
        EXPECT_EQ(walker.ReachedTarget(), c.arrived) << c.distance;
        // Each case starts with a fresh walker at the origin, so no flag or position carries over
        // from the case before.
        world_->DestroyImmediate(walker.GetSceneObject());
    }
}

// Covers both answers to the question of turning: a target nearly ahead is walked to directly, and
// one behind triggers the flip first.
TEST_F(MovementKindsTest, ATargetBehindTurnsTheWalkerBeforeItGoes) {
    auto& walker = Animal<GroundMovement>({0, 0, 0});
    // The slope is atan(0.2 / 3), about 3.8 degrees. The distance of 3 lies between the stopping
    // and running distances, so the walker walks.
    walker.Move(Target(Engine::Vector3(3, 0.2f, 0)));  // under 5 degrees off its right: no turn
    Step(1, 0.1);
    EXPECT_TRUE(walker.canMove);
    walker.Move(Target(Engine::Vector3(-6, 0, 0)));
    Step(1, 0.1);
    EXPECT_FALSE(walker.canMove);  // turning: the flip state gives movement back as it ends
    // This is the single walk step of 1.5 * 0.1 from before the turn. The flip clip has rotation
    // and no position, so turning adds nothing.
    EXPECT_NEAR(walker.GetTransform().Position().x, 0.15, 1e-3);
    EXPECT_LT(StepUntilArrived(walker), 200);
    // The overshoot now points the other way: snapped onto -6, then one last walk step of 0.15
    // along the new facing.
    EXPECT_NEAR(walker.GetTransform().Position().x, -6.15, 1e-3);
    EXPECT_NEAR(walker.GetTransform().Right().x, -1, 1e-4);  // faces where it went
}

// Movement needs a target and an animal that is not interacting. The flag is lifted and the target
// cleared in turn, so each condition is seen to block on its own.
TEST_F(MovementKindsTest, NoMoveWhileInteractingNorWithoutATarget) {
    auto& walker = Animal<GroundMovement>({0, 0, 0});
    walker.animator->SetBool(BaseAnimalMovement::interactingHash, true);
    walker.Move(Target(Engine::Vector3(4, 0, 0)));
    EXPECT_FALSE(walker.CanMove());
    Step(5, 0.1);
    EXPECT_FALSE(Bool(walker, BaseAnimalMovement::walkHash));
    walker.animator->SetBool(BaseAnimalMovement::interactingHash, false);
    // The target given during the interaction was kept: lifting the flag is enough to make the
    // walker ready again without a new Move.
    EXPECT_TRUE(walker.CanMove());
    walker.ClearTarget();
    EXPECT_FALSE(walker.CanMove());
    walker.Move(Target(Engine::Vector3(4, 0, 0)));
    Step(1, 0.1);
    // Interrupted has to clear the walk flag as well as canMove, because the clip's root motion
    // would otherwise keep carrying the animal.
    walker.Interrupted();
    EXPECT_FALSE(walker.canMove);
    EXPECT_FALSE(Bool(walker, BaseAnimalMovement::walkHash));
}

// Unlike a walker, a flier does not wait for its flip to end: canMove is already false while the
// position changes in the same frame.
TEST_F(MovementKindsTest, AFlierFliesStraightAndTurnsOnTheWing) {
    auto& flier = Animal<FlyingMovement>({0, 0, 0});
    flier.maxSpeed = 2;
    flier.Move(Target(Engine::Vector3(-3, 4, 0)));
    Step(1, 0.1);
    EXPECT_FALSE(flier.canMove);  // it flips...
    // The target is 5 away, so the direction is (-0.6, 0.8). One frame at speed 2 covers 0.2,
    // which gives (-0.12, 0.16).
    EXPECT_NEAR(glm::distance(flier.GetTransform().Position(), Engine::Vector3(-0.12f, 0.16f, 0)), 0,
                1e-4);  // ...and flies
    EXPECT_LT(StepUntilArrived(flier), 200);
    // Exact equality holds because the flight ends on the target itself; no clip step is added as
    // it is for a walker.
    EXPECT_EQ(flier.GetTransform().Position(), Engine::Vector3(-3, 4, 0));
    EXPECT_EQ(arrivals_, 1);
}

// The expected speed is 1 - drop / limit, held between 0 and 1. A drop of 1 with limit 2 gives
// 0.5, a drop of 3 gives 0, and rising by 0.5 stays at 1. With a limit of 0 any drop gives 0 and
// no drop gives 1, so nothing may divide by zero.
TEST_F(MovementKindsTest, AFlierFlapsLessAsItsBodyDrops) {
    struct Case {
        float drop, limit, speed;
    };
    for (const Case& c :
         {Case{0, 2, 1}, Case{-0.5f, 2, 1}, Case{1, 2, 0.5f}, Case{3, 2, 0}, Case{1, 0, 0}, Case{0, 0, 1}}) {
        auto& flier = Animal<FlyingMovement>({0, 0, 0});
        Engine::SceneObject& body = Create("Body");
        body.SetParent(&flier.GetSceneObject());
        auto& noise = body.AddComponent<NoiseAnimation>();
        // Switched off so that the noise does not move the body itself and blur the drop. The
        // flier still writes its Scale, which is checked below.
        noise.SetEnabled(false);
        flier.spriteTransform = &body.GetTransform();
        flier.noise = &noise;
        flier.floatSpeedLimit = c.limit;
        flier.animator->SetBool(BaseAnimalMovement::interactingHash, true);  // still animates
        // The first step gives the flier a height to compare with. The drop is then what is lost
        // between two frames, not a rate: the 0.1 second step does not enter the expected values.
        Step(1, 0.1);
        flier.GetTransform().Translate({0, -c.drop, 0});
        Step(1, 0.1);
        EXPECT_FLOAT_EQ(flier.animator->GetFloat(FlyingMovement::speedHash), c.speed)
            << c.drop << " " << c.limit;
        EXPECT_FLOAT_EQ(noise.Scale, c.speed);
        EXPECT_TRUE(flier.animator->GetBool(FlyingMovement::flyHash));
        world_->DestroyImmediate(flier.GetSceneObject());
    }
}

// Follows one bird through ground, air and ground again. TargetMap has to be set before Move,
// because the kind of map it names decides whether the bird takes off at once or lands at the end.
TEST_F(MovementKindsTest, AHybridTakesOffAtOnceAndLandsOnArrival) {
    Map(Type::Ground, {20, 10});
    MovementMap& air = Map(Type::Air, {20, 10}, {0, 5, 0});
    auto& bird = Animal<HybridMovement>({0, 0, 0});
    bird.maxSpeed = 3;
    EXPECT_EQ(bird.movementType, Type::Ground);

    bird.TargetMap = &air;
    bird.Move(Target(Engine::Vector3(6, 4, 0)));
    EXPECT_EQ(bird.movementType, Type::Air);
    EXPECT_TRUE(bird.flying);
    // The frame count is not checked here; a bird that failed to arrive would fail the position
    // check that follows.
    StepUntilArrived(bird);
    EXPECT_EQ(bird.GetTransform().Position(), Engine::Vector3(6, 4, 0));
    EXPECT_EQ(bird.Map.Get(), &air);  // the air map stays after arriving in the air

    bird.TargetMap = MovementMap::GetMovementMapOfType(Type::Ground);
    bird.Move(Target(Engine::Vector3(0, 0, 0)));
    EXPECT_TRUE(bird.flying);  // a ground target: it flies there...
    Step(1, 0.1);
    EXPECT_LT(bird.GetTransform().Position().y, 4);  // ...moving itself through the air
    StepUntilArrived(bird);
    EXPECT_EQ(bird.movementType, Type::Ground);  // ...and lands on arrival
    EXPECT_FALSE(bird.flying);

    // TargetMap still names the ground map and the bird has landed, so this time it walks instead
    // of flying.
    bird.Move(Target(Engine::Vector3(-5, 0, 0)));  // ahead: it turned to fly back here
    Step(1, 0.1);
    EXPECT_TRUE(Bool(bird, BaseAnimalMovement::walkHash));
    EXPECT_FALSE(Bool(bird, BaseAnimalMovement::runHash));  // a hybrid never runs
    bird.Interrupted();
    EXPECT_FALSE(Bool(bird, BaseAnimalMovement::walkHash));  // nor walks on once stopped
    EXPECT_FALSE(bird.canMove);
}

// Without a step between the draws, the 100 choices come from the same position and differ by
// chance alone. Both maps have to come up at least once.
TEST_F(MovementKindsTest, RandomTargetsComeFromTheMapTheAnimalWillUse) {
    MovementMap& ground = Map(Type::Ground, {20, 10});
    MovementMap& air = Map(Type::Air, {20, 10}, {0, 10, 0});
    auto& bird = Animal<HybridMovement>({0, 0, 0}, false);
    bird.maxHeight = 8;
    Step();
    bool toAir = false, toGround = false;
    for (int i = 0; i < 100; ++i) {
        const MovementNode* node = bird.ChooseRandomMoveTarget();
        ASSERT_NE(node, nullptr);
        const MovementMap* map = bird.TargetMap.Get();
        // ChooseRandomMoveTarget also sets TargetMap. A node pointer within that map's grid
        // storage proves that the two agree; a node of the other map would lie outside it.
        EXPECT_GE(node, map->Grid().data());
        EXPECT_LT(node, map->Grid().data() + map->Grid().size());
        if (map == &air) {
            EXPECT_LT(node->position.y, 8);
        }
        toAir = toAir || map == &air;
        toGround = toGround || map == &ground;
    }
    EXPECT_TRUE(toAir && toGround);

    auto& walker = Animal<GroundMovement>({0, 0, 0}, false);
    EXPECT_EQ(walker.Map.Get(), &ground);
    EXPECT_NE(walker.ChooseRandomMoveTarget(), nullptr);
    auto& lost = Animal<FlyingMovement>({0, 0, 0}, false);
    // No map was made for this type value. Clearing Map as well leaves neither a held map nor one
    // to look up, so the choice has to end in null.
    lost.movementType = static_cast<Type>(4);
    lost.Map = nullptr;
    EXPECT_EQ(lost.ChooseRandomMoveTarget(), nullptr);  // no map of its kind
}

TEST_F(MovementKindsTest, HoverNoiseFollowsItsScaleWithinItsRanges) {
    Engine::SceneObject& body = Create("Body");
    auto& noise = body.AddComponent<NoiseAnimation>();
    Step(10, 0.1);
    EXPECT_EQ(body.GetTransform().LocalPosition(), Engine::Vector3(0, 0, 0));  // no strength asked for
    noise.Scale = 1;
    noise.movementRange = {2, 1};
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        Step(1, 0.1);
        const Engine::Vector3 at = body.GetTransform().LocalPosition();
        EXPECT_LE(std::abs(at.x), 1.0f);
        EXPECT_LE(std::abs(at.y), 0.5f);
        // Euler angles may be reported from 0 to 360, so a tilt of -2 degrees can read 358. Taking
        // off 360 above 180 gives the signed angle to compare with 5.
        EXPECT_LE(std::abs(body.GetTransform().LocalEulerAngles().z -
                           (body.GetTransform().LocalEulerAngles().z > 180 ? 360 : 0)),
                  5.0f);
        largest = std::max(largest, std::abs(at.x));
    }
    // The bounds above would also hold for a body that never moved; this shows that it did.
    EXPECT_GT(largest, 0.01f);
    // The multiplier has closed in on Scale by the end of the six seconds.
    EXPECT_NEAR(noise.noiseMultiplier, 1, 1e-3);
}

// Calls the behaviours directly instead of playing states, with a default state info and layer 0,
// so each effect can be tied to a single call.
TEST_F(MovementKindsTest, StateBehavioursActOnTheirAnimal) {
    auto& walker = Animal<GroundMovement>({0, 0, 0});
    Engine::Animator& animator = *walker.animator;
    const Engine::AnimatorStateInfo state;

    Engine::AnimatorController& controller = *library_.Find<Engine::AnimatorController>("animation/walker");
    // The parameter goes onto the library's own controller, so the controller is set again
    // afterwards for the animator to start from the longer list.
    controller.parameters.push_back({"Random", Engine::AnimatorParameterType::Int});
    animator.SetController(&controller);
    // The counter is given no parameter name here and counts in "Random". Each entry adds one, and
    // with resetCounter an entry writes 0 instead.
    StateCounter counter;
    counter.OnStateEnter(animator, state, 0);
    counter.OnStateEnter(animator, state, 0);
    EXPECT_EQ(animator.GetInteger("Random"), 2);
    counter.resetCounter = true;
    counter.OnStateEnter(animator, state, 0);
    EXPECT_EQ(animator.GetInteger("Random"), 0);

    StateMoveControl control;
    control.moveOnEnter = true;
    control.OnStateEnter(animator, state, 0);
    EXPECT_TRUE(walker.canMove);
    // Entry and exit have separate settings. The flip state in the rig uses this same behaviour
    // with its defaults.
    control.moveOnExit = false;
    control.OnStateExit(animator, state, 0);
    EXPECT_FALSE(walker.canMove);

    AnimationStateTracker tracker;
    tracker.parameter = "Walk";
    tracker.onStateEnter = true;
    tracker.OnStateEnter(animator, state, 0);
    EXPECT_TRUE(animator.GetBool("Walk"));
    tracker.OnStateExit(animator, state, 0);
    EXPECT_TRUE(animator.GetBool("Walk"));  // only when asked to
    tracker.onStateExit = true;
    tracker.OnStateExit(animator, state, 0);
    EXPECT_FALSE(animator.GetBool("Walk"));

    Engine::SceneObject& effect = Create("Effect");
    effect.SetParent(&walker.GetSceneObject());
    auto& particles = effect.AddComponent<Engine::ParticleSystem>();
    // With playOnStart off, a playing system can be put down to the behaviour alone.
    particles.main.playOnStart = false;
    // Without a key the player finds the particle system on the walker's child object and keeps it
    // in `system` after the state is left.
    StateParticlePlayer player;
    player.OnStateEnter(animator, state, 0);
    EXPECT_TRUE(particles.IsPlaying());
    player.OnStateExit(animator, state, 0);
    EXPECT_EQ(player.system.Get(), &particles);
    StateParticlePlayer missing;
    missing.key = "Sparkles";
    missing.OnStateEnter(animator, state, 0);  // nothing of that name: nothing plays
    EXPECT_EQ(missing.system.Get(), nullptr);
}

}  // namespace
