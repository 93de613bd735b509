#include "animation_fixture.h"

#include "engine/animation/animation.h"
#include "engine/scene/transform.h"

namespace {

using Testing::Swatch;

constexpr const char* WaveClip = R"(AnimationClip:
  curves:
    - {path: Body, component: Transform, property: localPosition.x, curve: [[0, 0], [1, 2]]}
    - {path: Body, component: Swatch, property: color.g, curve: [[0, 1], [1, 0]]}
    - {path: Body, component: Swatch, property: count, curve: [[0, 0], [1, 10]]}
  events:
    - {time: 0.5, call: Footstep}
    - {time: 0.75, call: Add, argument: '100'}
)";

class AnimationPlayer : public Testing::AnimationTest {
protected:
    AnimationPlayer() {
        Load({{"clips/wave.yaml", WaveClip}, {"clips/still.yaml", "AnimationClip: {length: 2}"}});
        Engine::SceneObject& body = root_.CreateChild("Body");
        swatch_ = &body.AddComponent<Swatch>();
        listener_ = &root_.AddComponent<Swatch>();
        player_ = &root_.AddComponent<Engine::Animation>();
        player_->clips = {&Asset<Engine::AnimationClip>("clips/wave"),
                          &Asset<Engine::AnimationClip>("clips/still")};
    }

    Engine::SceneObject& root_ = Create("Walker");
    Swatch* swatch_;
    Swatch* listener_;  // events call the animated object's own components
    Engine::Animation* player_;
};

TEST_F(AnimationPlayer, AClipKeysAChildsPropertiesAndCallsItsEventsOnTime) {
    ASSERT_TRUE(player_->Play("wave"));
    Engine::Transform& body = swatch_->GetTransform();
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(body.LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(swatch_->color.g, 0.75f);
    EXPECT_EQ(swatch_->count, 3);  // whole numbers are rounded
    EXPECT_TRUE(listener_->footsteps.empty());
    Step(1, 0.25);
    ASSERT_EQ(listener_->footsteps.size(), 1u);  // the event at 0.5 s, in the frame that reached it
    EXPECT_DOUBLE_EQ(listener_->footsteps[0], 0.5);
    EXPECT_FLOAT_EQ(swatch_->color.r, 1.0f);  // unkeyed parts keep their value
    Step(1, 0.25);
    EXPECT_EQ(listener_->total, 100);  // the event's text argument is read as the operation's number
    Step(2, 0.25);
    // A clip that does not loop stops on its last frame, and its events are not sent again.
    EXPECT_FALSE(player_->IsPlaying());
    EXPECT_FLOAT_EQ(body.LocalPosition().x, 2.0f);
    EXPECT_EQ(listener_->footsteps.size(), 1u);
}

TEST_F(AnimationPlayer, PlaysByNameLoopsAndStops) {
    EXPECT_FALSE(player_->Play("nothing"));
    player_->wrapMode = Engine::AnimationWrap::Loop;
    ASSERT_TRUE(player_->Play("wave"));
    EXPECT_TRUE(player_->IsPlaying("wave"));
    Step(5, 0.25);  // 1.25 s: a second pass has begun
    EXPECT_TRUE(player_->IsPlaying());
    EXPECT_FLOAT_EQ(swatch_->GetTransform().LocalPosition().x, 0.5f);
    EXPECT_EQ(listener_->footsteps.size(), 1u);
    Step(2, 0.25);
    EXPECT_EQ(listener_->footsteps.size(), 2u);
    player_->Stop();
    EXPECT_FALSE(player_->IsPlaying());
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(swatch_->GetTransform().LocalPosition().x, 1.5f);  // stopped where it was
    ASSERT_TRUE(player_->Play("still"));
    EXPECT_TRUE(player_->IsPlaying("still"));
    EXPECT_FALSE(player_->IsPlaying("wave"));
}

TEST_F(AnimationPlayer, ABindingThatFindsNothingIsAWarningAndTheRestStillPlays) {
    Load({{"clips/odd.yaml", R"(AnimationClip:
  curves:
    - {path: Nobody, component: Transform, property: localPosition.x, curve: [[0, 1]]}
    - {path: Body, component: Transform, property: localPosition.q, curve: [[0, 1]]}
    - {path: Body, component: Transform, property: localPosition, curve: [[0, 1]]}
    - {path: Body, component: Swatch, property: count, curve: [[0, 4]]}
)"}});
    player_->clips.push_back(&Asset<Engine::AnimationClip>("clips/odd"));
    ASSERT_TRUE(player_->Play("odd"));
    Step();
    EXPECT_EQ(swatch_->count, 4);
    EXPECT_EQ(log_.Count(Engine::Log::Level::Warning), 3);
    Step(3);
    EXPECT_EQ(log_.Count(Engine::Log::Level::Warning), 3);  // once per binding, not per frame
}

}  // namespace
