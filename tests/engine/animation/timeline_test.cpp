#include <string>
#include <vector>

#include "animation_fixture.h"

#include "engine/animation/playable_director.h"

namespace {

using Engine::PlayableDirector;

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// A clip that notes when it starts and ends, with the timeline's time.
class Mark : public Engine::TimelineClipAsset {
public:
    static void Describe(Engine::TypeBuilder<Mark>& type) {
        type.Field("label", &Mark::label).Field("speed", &Mark::speed);
    }
    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(PlayableDirector& /*director*/) const override {
        return std::make_unique<Behaviour>(*this);
    }

    std::string label;
    float speed = -1;  // when not negative, the speed the clip's start sets

private:
    struct Behaviour : Engine::ClipBehaviour {
        explicit Behaviour(const Mark& mark) : label(mark.label), speed(mark.speed) {}
        void OnClipStart(PlayableDirector& director) override {
            Journal().push_back("start " + label + " at " + std::to_string(director.Time()).substr(0, 4));
            if (speed >= 0) director.SetSpeed(speed);
        }
        void OnClipEnd(PlayableDirector& /*director*/) override { Journal().push_back("end " + label); }
        std::string label;
        float speed;
    };
};

class Timeline : public Testing::AnimationTest {
protected:
    Timeline() {
        Engine::TypeRegistry::Add<Mark, Engine::TimelineClipAsset>("Mark");
        Journal().clear();
        Load({
            {"timelines/intro.yaml", "TimelineAsset: {tracks: [timelines/intro-main, timelines/intro-side]}"},
            {"timelines/intro-main.yaml",
             "TrackAsset:\n  clips:\n    - {start: 0, duration: 0.5, asset: timelines/a}\n"
             "    - {start: 1, duration: 0.5, asset: timelines/halt}"},
            {"timelines/intro-side.yaml",
             "TrackAsset:\n  clips: [{start: 1.2, duration: 0.1, asset: timelines/b}]"},
            {"timelines/a.yaml", "Mark: {label: a}"},
            {"timelines/b.yaml", "Mark: {label: b}"},
            {"timelines/halt.yaml", "Mark: {label: halt, speed: 0}"},
        });
        director_ = &Create("Intro").AddComponent<PlayableDirector>();
        director_->asset = &Asset<Engine::TimelineAsset>("timelines/intro");
        director_->Play();
        world_->GetTime().maximumDeltaTime = 1;  // for frames that pass several clips
    }

    PlayableDirector* director_;
};

TEST_F(Timeline, CallsEachClipAtItsStartAndASpeedSetThereHoldsTheTimeline) {
    EXPECT_DOUBLE_EQ(director_->Duration(), 1.5);
    Step(1, 0.25);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start a at 0.00"}));
    Step(1, 0.25);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start a at 0.00", "end a"}));
    Journal().clear();
    // One long frame passes the halt clip's start and b's: halting holds the timeline at 1 s.
    Step(1, 0.75);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start halt at 1.00"}));
    EXPECT_DOUBLE_EQ(director_->Time(), 1.0);
    Step(3, 0.25);
    EXPECT_DOUBLE_EQ(director_->Time(), 1.0);
    EXPECT_TRUE(director_->IsPlaying());
    director_->SetSpeed(1);
    Journal().clear();
    Step(1, 0.25);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start b at 1.20"}));
    // The end of a timeline that does not wrap ends its clips and stops it.
    Step(1, 0.25);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start b at 1.20", "end b", "end halt"}));
    EXPECT_FALSE(director_->IsPlaying());
    EXPECT_DOUBLE_EQ(director_->Time(), 0.0);
}

TEST_F(Timeline, PausesStopsAndLoops) {
    Step(1, 0.25);
    director_->Pause();
    Step(2, 0.25);
    EXPECT_DOUBLE_EQ(director_->Time(), 0.25);
    director_->Stop();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start a at 0.00", "end a"}));
    Journal().clear();
    director_->wrapMode = Engine::DirectorWrap::Loop;
    director_->SetTime(1.35);  // skipped clips do not start
    director_->Play();
    Step(1, 0.25);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start halt at 1.35"}));
    Journal().clear();
    director_->SetSpeed(1);
    Step(1, 0.25);  // past the end: a new pass starts the clips again
    EXPECT_EQ(Journal(), (std::vector<std::string>{"end halt", "start a at 0.00"}));
}

}  // namespace
