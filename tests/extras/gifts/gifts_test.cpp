#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../cameras/camera_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "extras/gifts/gameplay_gift.h"
#include "extras/gifts/gifts_controller.h"
#include "extras/music/music_controller.h"
#include "foundation/templates/template_connection.h"
#include "garden/model/tree_data.h"
#include "garden/tree/energy_effect.h"
#include "services/pooling/poolable.h"
#include "services/scoring/score.h"

namespace {

/// A played tree, and gift kinds with their rows.
class Gifts : public Testing::CameraTest {
protected:
    Gifts() {
        Open({0});
        hub_->SelectLevel(0);
        hub_->StartGame();
        score_.saveOnChange = false;
    }
    Ostrello::TemplateConnection& Kind(int frequency, int treeLevel, int energy) {
        kinds_.push_back(std::make_unique<Ostrello::TemplateConnection>());
        Ostrello::TemplateConnection& kind = *kinds_.back();
        kind.name = "Gift " + std::to_string(kinds_.size());
        kind.SetData("Frequency", frequency);
        kind.SetData("TreeLevel", treeLevel);
        kind.SetData("Energy", energy);
        return kind;
    }
    GameplayGift& Gift(Ostrello::Entity& kind) {
        auto& object = Create(kind.name);
        object.SetActive(false);
        auto& body = object.CreateChild("Body");
        auto& gift = object.AddComponent<GameplayGift>();
        gift.data = &kind;
        gift.renderObject = &body;
        gift.energyScore = &score_;
        return gift;
    }
    GiftsController& Controller(const std::vector<GameplayGift*>& gifts) {
        auto& object = Create("Gifts");
        object.SetActive(false);
        auto& controller = object.AddComponent<GiftsController>();
        for (GameplayGift* gift : gifts) controller.gifts.emplace_back(gift);
        object.SetActive(true);
        return controller;
    }
    /// Game time passes in frames of a quarter second, below the longest frame the clock counts.
    void Pass(double seconds) { Step(static_cast<int>(std::ceil(seconds / 0.25)), 0.25); }
    static int Shown(const GiftsController& controller) {
        int shown = 0;
        for (const auto& gift : controller.gifts) shown += gift->GetSceneObject().ActiveSelf() ? 1 : 0;
        return shown;
    }

    std::vector<std::unique_ptr<Ostrello::TemplateConnection>> kinds_;
    Ostrello::Score score_;
};

// Kinds drawn 2 and 1 times make a deck of three, one draw every 500 s; a kind above the tree's
// level uses its draw up unseen; once the deck is through, no gift comes again.
TEST_F(Gifts, TheDeckIsDrawnOnceAtTheTreesLevel) {
    GameplayGift& often = Gift(Kind(2, 0, 5));
    GameplayGift& later = Gift(Kind(1, 3, 5));
    GiftsController& controller = Controller({&often, &later});
    ASSERT_EQ(controller.giftOds.size(), 3u);
    EXPECT_EQ(Shown(controller), 0);
    int shownTimes = 0;
    for (int draw = 0; draw < 3; ++draw) {
        Pass(501);
        shownTimes += Shown(controller);
        controller.ClearGifts();
        // Switching only the component off and on again starts no second round of draws.
        controller.SetEnabled(false);
        controller.SetEnabled(true);
    }
    EXPECT_EQ(controller.index, 3u);
    EXPECT_EQ(shownTimes, 2);  // the tree is at level 0: the third draw was the later kind
    Pass(1500);
    EXPECT_EQ(Shown(controller), 0);

    Ostrello::TemplateConnection& missing = Kind(1, 0, 1);
    controller.ShowGift(&missing);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "Gift does not exist in scene"));
}

// A double tap pays once, into the score and the tree's record; the gift goes after its time
// and, drawn again, shows its body again.
TEST_F(Gifts, AGiftPaysOnceAndComesBackWhole) {
    GameplayGift& gift = Gift(Kind(1, 0, 40));
    gift.Show();
    EXPECT_TRUE(gift.GetSceneObject().ActiveSelf());
    gift.Open();
    gift.Open();
    EXPECT_EQ(score_.Value(), 40);
    EXPECT_EQ(hub_->CurrentSeed()->energy, 40);
    EXPECT_FALSE(gift.renderObject->ActiveSelf());
    Pass(1);
    EXPECT_TRUE(gift.GetSceneObject().ActiveSelf());
    Pass(1.5);
    EXPECT_FALSE(gift.GetSceneObject().ActiveSelf());
    gift.Show();
    EXPECT_TRUE(gift.renderObject->ActiveSelf());
    EXPECT_FALSE(gift.opened);
}

// The pop-up of the payout is placed at the gift; an on-screen one joins the gift's parent, the
// only place where it is drawn.
TEST_F(Gifts, ThePayoutPopsUpAtTheGift) {
    for (bool onScreen : {false, true}) {
        Engine::SceneObject& pop = Create(onScreen ? "Screen Pop" : "World Pop");
        pop.SetActive(false);
        if (onScreen) pop.AddComponent<Engine::RectTransform>();
        pop.AddComponent<Ostrello::Poolable>();
        auto& effect = pop.AddComponent<EnergyEffect>();
        effect.text = &pop.AddComponent<Engine::Text>();
        Engine::SceneObject& shelf = Create("Shelf");
        GameplayGift& gift = Gift(Kind(1, 0, 7));
        gift.GetSceneObject().SetParent(&shelf);
        gift.GetTransform().SetPosition({3, 2, 0});
        gift.energyEffectTemplate = &effect;
        gift.Show();
        gift.Open();
        EnergyEffect* shown = nullptr;
        for (EnergyEffect* candidate : world_->FindObjectsOfType<EnergyEffect>())
            if (candidate != &effect && candidate->GetSceneObject().name.starts_with(pop.name))
                shown = candidate;
        ASSERT_NE(shown, nullptr) << pop.name;
        EXPECT_EQ(shown->text->text, "+7") << pop.name;
        EXPECT_EQ(shown->GetTransform().Position(), Engine::Vector3(3, 2, 0)) << pop.name;
        EXPECT_EQ(shown->GetSceneObject().Parent() == &shelf, onScreen) << pop.name;
    }
}

class Music : public Testing::CameraTest {
protected:
    MusicController& Controller(int layers) {
        auto& object = Create("Music");
        object.SetActive(false);
        auto& music = object.AddComponent<MusicController>();
        for (int i = 0; i < layers; ++i) {
            auto& source = object.CreateChild("Layer").AddComponent<Engine::AudioSource>();
            source.SetVolume(0);
            music.audios.emplace_back(&source);
        }
        object.SetActive(true);
        return music;
    }
    static std::vector<float> Volumes(const MusicController& music) {
        std::vector<float> volumes;
        volumes.reserve(music.audios.size());
        for (const auto& layer : music.audios) volumes.push_back(layer->Volume());
        return volumes;
    }
    static void ExpectVolumes(const MusicController& music, const std::vector<float>& expected) {
        std::vector<float> volumes = Volumes(music);
        ASSERT_EQ(volumes.size(), expected.size());
        for (std::size_t i = 0; i < volumes.size(); ++i) EXPECT_NEAR(volumes[i], expected[i], 0.01f) << i;
    }
};

// Layers join together over the fade time; a lower count fades none out, and raising it again
// fades the layers above it in from silence. Stopping silences them for good, fades and all.
TEST_F(Music, LayersJoinAndStayUntilStopped) {
    MusicController& music = Controller(3);
    Step();  // starting plays one layer: no tree is played
    EXPECT_EQ(music.playingAmount, 1);
    music.StopAllAudio();
    music.SetPlayCount(0);
    music.SetPlayCount(3);
    Step(80, 0.1);  // 8 s
    ExpectVolumes(music, {0.25f, 0.25f, 0.25f});
    Step(80, 0.1);
    ExpectVolumes(music, {0.5f, 0.5f, 0.5f});
    music.SetPlayCount(1);
    Step(10, 0.1);
    ExpectVolumes(music, {0.5f, 0.5f, 0.5f});
    music.SetPlayCount(2);
    ExpectVolumes(music, {0.5f, 0, 0.5f});
    Step(40, 0.1);
    ExpectVolumes(music, {0.5f, 0.125f, 0.5f});
    music.StopAllAudio();
    Step(10, 0.1);
    ExpectVolumes(music, {0, 0, 0});

    music.SetPlayCount(0);
    music.SetPlayCount(5);  // beyond the layers: all of them
    EXPECT_EQ(music.playingAmount, 5);
    Step(170, 0.1);
    ExpectVolumes(music, {0.5f, 0.5f, 0.5f});
}

// The played tree's level says how many layers play, checked again at the game's start and exit.
TEST_F(Music, TheTreesLevelSaysHowManyPlay) {
    levels_[0]->musicLevel = 2;
    levels_[1]->musicLevel = 3;
    Ostrello::GlobalEvent started;
    started.name = "Game Started";
    MusicController& music = [&]() -> MusicController& {
        auto& object = Create("Music");
        object.SetActive(false);
        auto& made = object.AddComponent<MusicController>();
        made.gameStartEvent.eventKey = &started;
        object.SetActive(true);
        return made;
    }();
    Step();
    EXPECT_EQ(music.playingAmount, 1);
    Open({0});
    hub_->SelectLevel(0);
    hub_->StartGame();
    started.InvokeGlobal();
    EXPECT_EQ(music.playingAmount, 2);
}

}  // namespace
