/*
 * Drives the garden's screens against a hub with three plots: the seed picker, the plot menus, the
 * landscape reveal, the introduction and a panel that shows another scene's objects. A typical
 * test makes a component, fills in its references, activates its object and then changes the hub,
 * a context or an event to see the screen follow. The seed and level contexts are the shared state
 * through which the picker, the menus and the hub meet. Saved values in PersistentData carry
 * progress from one start to the next, and Step lets frames pass for whatever is animated or
 * deferred.
 */
#include <memory>
#include <string>
#include <vector>

#include "../hub/hub_fixture.h"

#include "base/mathf.h"
#include "engine/animation/playable_director.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/application/persistent_data.h"
#include "garden/screens/introduction_controller.h"
#include "garden/screens/plot_menus.h"
#include "garden/screens/reveal_controller.h"
#include "garden/screens/scene_activator.h"
#include "garden/screens/seed_selector.h"
#include "services/events/global_event.h"

namespace {

namespace PersistentData = Ostrello::PersistentData;

/// The garden's screens over a row of three plots.
class HubScreens : public Testing::HubTest {
protected:
    HubScreens() { Open({0, 10, 20}); }

    /// Counts the raises of `event` while the test runs.
    int& Count(Ostrello::GlobalEvent& event) {
        // The handlers are kept in the fixture so that they go on listening after this call. They
        // capture `this` and add to one shared number, so counting two events in one test would
        // give their sum.
        handlers_.push_back(std::make_unique<Ostrello::EventHandlerBasic>(event));
        handlers_.back()->Initialize(Create("Listener"), {[this](const std::any&) { ++raised_; }});
        return raised_;
    }

    std::vector<std::unique_ptr<Ostrello::EventHandlerBasic>> handlers_;
    int raised_ = 0;
};

TEST_F(HubScreens, ThePickerListsTheSeedsByNameGreysTheLockedOnesAndPlantsTheChosenOne) {
    auto icon = std::make_unique<Engine::Sprite>();
    data_->description = "A broad dome.";
    data_->data = {{"Icon", icon.get()}};
    data_->OnAfterDeserialize();
    TreeData acacia;
    acacia.name = "Acacia";
    acacia.id = 510;
    acacia.unlockedByDefault = false;
    acacia.description = "A flat top.";
    // The ids run against the names: Acacia has 510 and Tree 501. Acacia coming first below
    // therefore shows an order by name, not by id or by the order in which the assets are added.
    data_->id = 501;
    TreeData scenery;  // grown for a scene's sake, with no id: not a seed to plant
    scenery.name = "Backdrop";
    Ostrello::AssetManager::AddAssets({data_.get(), &acacia, &scenery});

    auto& buttonTemplate = Template("Seed").AddComponent<SeedSelectorButton>();
    Engine::SceneObject& seed = buttonTemplate.GetSceneObject();
    buttonTemplate.seedContext = seedContext_.get();
    buttonTemplate.button = &seed.AddComponent<Engine::Button>();
    buttonTemplate.backing = &seed.AddComponent<Engine::UiImage>();
    buttonTemplate.icon = &seed.CreateChild("Icon").AddComponent<Engine::UiImage>();
    buttonTemplate.header = &seed.CreateChild("Header").AddComponent<Engine::Text>();
    buttonTemplate.defaultColor = Engine::Color{1, 0.97f, 0.93f, 1};
    buttonTemplate.selectedColor = Engine::Color{0.24f, 0.2f, 0.16f, 1};
    Engine::Material greyed;
    buttonTemplate.lockedMaterial = &greyed;

    Ostrello::GlobalEvent started;
    started.name = "Start Game";
    int& starts = Count(started);
    auto& picker = Make<SeedSelector>("Seeds");
    picker.seedButtonTemplate = &buttonTemplate;
    picker.container = &picker.GetSceneObject().CreateChild("List");
    picker.seedContext = seedContext_.get();
    picker.levelContext = levelContext_.get();
    picker.startGameEvent = &started;
    picker.description = &picker.GetSceneObject().CreateChild("About").AddComponent<Engine::Text>();
    // Activation comes last because the picker builds its buttons from the template, the container
    // and the contexts, which have to be in place by then.
    picker.GetSceneObject().SetActive(true);

    std::vector<SeedSelectorButton*> buttons;
    picker.container->GetComponentsInChildren(buttons);
    // Two buttons for three assets: the backdrop without an id is left out, while the locked seed
    // is listed.
    ASSERT_EQ(buttons.size(), 2u);
    SeedSelectorButton& locked = *buttons[0];
    SeedSelectorButton& open = *buttons[1];
    EXPECT_EQ(locked.seed.Get(), &acacia);
    EXPECT_FALSE(locked.button->Interactable());
    EXPECT_EQ(locked.header->text, "Locked");
    EXPECT_EQ(locked.icon->material.Get(), &greyed);
    EXPECT_TRUE(open.button->Interactable());
    EXPECT_EQ(open.header->text, "Tree");
    EXPECT_EQ(open.icon->sprite.Get(), icon.get());
    EXPECT_EQ(open.icon->material.Get(), nullptr);
    // The seed in the context is chosen: its backing and header swap colours.
    EXPECT_EQ(open.backing->color, buttonTemplate.selectedColor);
    EXPECT_EQ(open.header->color, buttonTemplate.defaultColor);
    EXPECT_EQ(locked.backing->color, buttonTemplate.defaultColor);
    EXPECT_EQ(picker.description->text, "A broad dome.");

    // Unlocked meanwhile, the seed opens when the picker shows again.
    acacia.Unlock();
    // The buttons fetched earlier are used again after this, so the picker has to refresh them in
    // place when it reappears. Replacing them would leave `locked` and `open` referring to the old
    // ones.
    picker.GetSceneObject().SetActive(false);
    picker.GetSceneObject().SetActive(true);
    EXPECT_TRUE(locked.button->Interactable());
    EXPECT_EQ(locked.header->text, "Acacia");
    EXPECT_EQ(locked.icon->material.Get(), nullptr);
    // One call changes the shared seed context, and both buttons and the description follow from
    // that: the old choice loses its colours without being told directly.
    locked.SelectSeed();
    EXPECT_EQ(seedContext_->GetContext<TreeData>(), &acacia);
    EXPECT_EQ(locked.backing->color, buttonTemplate.selectedColor);
    EXPECT_EQ(open.backing->color, buttonTemplate.defaultColor);
    EXPECT_EQ(picker.description->text, "A flat top.");

    // Planting takes the chosen seed to the selected plot, then the game starts.
    open.SelectSeed();
    // The plot has to be selected before planting, since PlantSelected takes its target from the
    // level context and its seed from the seed context.
    hub_->SelectLevel(1);
    picker.PlantSelected();
    ASSERT_TRUE(Plot(1).HasTree());
    // Compared by id and not by address, so the check holds whether the plot keeps the asset
    // itself or a copy.
    EXPECT_EQ(Plot(1).Tree->data->id, data_->id);
    EXPECT_EQ(starts, 1);

    // Without a plot nothing is planted, and no game starts.
    levelContext_->Clear();
    // The count staying at 1 shows that the start event is not raised again when planting is
    // refused.
    picker.PlantSelected();
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "needs a chosen seed and a selected plot"));
    EXPECT_EQ(starts, 1);
}

TEST_F(HubScreens, TheMenusFollowTheSelectedPlot) {
    auto& menu = Make<StartMenuController>("Menu");
    menu.levelContext = levelContext_.get();
    menu.startButton = &Create("Start");
    menu.plantButton = &Create("Plant");
    menu.recycleButton = &Create("Recycle");
    auto& arrows = Make<NavMenuController>("Arrows");
    arrows.levelContext = levelContext_.get();
    arrows.leftButton = &Create("Left");
    arrows.rightButton = &Create("Right");
    menu.GetSceneObject().SetActive(true);
    arrows.GetSceneObject().SetActive(true);

    struct Case {
        int plot;
        bool planted, left, right;
    };
    // Plot 2 gets the one tree here, which is why just its row below has `planted` set.
    hub_->SelectLevel(2);
    hub_->StartGame();
    // Plot 2 is still selected when the loop begins, and the rows go 0, 2, 1, so each step is a
    // real change of selection. The end plots lose the arrow that would lead out of the row, and
    // the middle one keeps both.
    for (const Case& row :
         {Case{0, false, false, true}, Case{2, true, true, false}, Case{1, false, true, true}}) {
        SCOPED_TRACE(row.plot);
        hub_->SelectLevel(row.plot);
        EXPECT_EQ(menu.startButton->ActiveSelf(), row.planted);
        EXPECT_EQ(menu.recycleButton->ActiveSelf(), row.planted);
        EXPECT_EQ(menu.plantButton->ActiveSelf(), !row.planted);
        EXPECT_EQ(arrows.leftButton->ActiveSelf(), row.left);
        EXPECT_EQ(arrows.rightButton->ActiveSelf(), row.right);
    }
    // With no plot selected both arrows show, and the menu stays as it was until it is reset.
    hub_->SelectLevel(2);
    levelContext_->Clear();
    EXPECT_TRUE(arrows.leftButton->ActiveSelf());
    EXPECT_TRUE(arrows.rightButton->ActiveSelf());
    EXPECT_TRUE(menu.startButton->ActiveSelf());
    menu.ResetMenu();
    EXPECT_FALSE(menu.startButton->ActiveSelf());
    EXPECT_TRUE(menu.plantButton->ActiveSelf());
}

/// A plot's landscape: four decorations, stored out of their order of distance, drawn with one
/// landscape material.
class Reveal : public HubScreens {
protected:
    Reveal() {
        landscape_.SetVector("_Center", {0, 1, 0, 0});
        reveal_ = &Make<RevealController>("Landscape");
        Engine::SceneObject& object = reveal_->GetSceneObject();
        object.GetTransform().SetPosition({10, 0, 0});
        // Created out of order on purpose, so that Initialize has to sort by distance. Each starts
        // inactive, and showing it is left to the controller.
        for (float distance : {3.0f, 1.0f, 4.0f, 2.0f}) {
            Engine::SceneObject& decoration = object.CreateChild("At " + std::to_string(distance));
            decoration.GetTransform().SetLocalPosition({distance, 0, 0});
            decoration.AddComponent<Engine::SpriteRenderer>().sharedMaterial = &landscape_;
            decoration.AddComponent<RevealRenderer>();
            decoration.SetActive(false);
        }
        RevealController::LandscapeMaterial grass;
        grass.materialTemplate = &landscape_;
        reveal_->landscapeMaterials.push_back(grass);
        object.SetActive(true);
        // Initialize sorts the renderers, gives them their offsets and makes the material copy.
        // Shown relies on that order, and Radius on that copy.
        reveal_->Initialize();
    }
    /// The decorations shown, nearest first.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& renderer : reveal_->renderers)
            shown.push_back(renderer->GetSceneObject().ActiveSelf());
        return shown;
    }
    float Radius() const { return reveal_->landscapeMaterials[0].materialInstance->GetFloat("_Radius"); }

    Engine::Material landscape_;
    RevealController* reveal_ = nullptr;
};

TEST_F(Reveal, DecorationsShowNearestFirstAndTheCircleWidensAroundThePlot) {
    ASSERT_EQ(reveal_->renderers.size(), 4u);
    std::vector<float> offsets;
    for (const auto& renderer : reveal_->renderers) offsets.push_back(renderer->offset);
    // An offset is the rank divided by the number of decorations: with four, rank 1 gets 1 / 4 =
    // 0.25. The distances themselves do not enter into it, just their order.
    EXPECT_EQ(offsets, (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));
    Engine::Material* copy = reveal_->landscapeMaterials[0].materialInstance.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &landscape_);
    // The x comes from the controller's position and the y of 1 from the template. The centre goes
    // into a copy, so another landscape using the same template is not moved along with this one.
    EXPECT_EQ(copy->GetVector("_Center"), (Engine::Vector4{10, 1, 0, 0}));
    EXPECT_EQ(reveal_->renderers[2]->GetComponent<Engine::SpriteRenderer>()->sharedMaterial.Get(), copy);

    struct Case {
        float reveal;
        std::vector<bool> shown;
        float radius;
    };
    // The radii fit Lerp(-1, 10, 2 * reveal) with the factor held at 1: 0.3 gives -1 + 11 * 0.6 =
    // 5.6, and from 0.5 on the circle is full at 10. Going from 0.3 down to 0.2 also checks that
    // the decoration with offset 0.25 is hidden again.
    const std::vector<Case> cases = {
        {0.3f, {true, true, false, false}, 5.6f},
        {0.2f, {true, false, false, false}, 3.4f},
        {1, {true, true, true, true}, 10},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reveal);
        reveal_->SetRevealAmount(row.reveal);
        EXPECT_EQ(Shown(), row.shown);
        EXPECT_NEAR(Radius(), row.radius, 1e-5f);
    }
}

TEST_F(Reveal, ADecorationPopsPastItsSizeAndSettlesOnItEvenAfterAPopCutShort) {
    RevealRenderer& nearest = *reveal_->renderers[0];
    Engine::Transform& transform = nearest.GetTransform();
    // Set after Initialize, so the pop has to settle on the size the decoration has when it is
    // shown.
    transform.SetLocalScale({2, 2, 2});
    reveal_->SetRevealAmount(0.1f);
    float largest = 0;
    for (int i = 0; i < 20; ++i) {
        Step();
        largest = std::max(largest, transform.LocalScale().x);
    }
    EXPECT_GT(largest, 2.05f);
    EXPECT_EQ(transform.LocalScale(), (Engine::Vector3{2, 2, 2}));

    // Shown again halfway through a pop that was cut short, it still settles on its own size.
    reveal_->SetRevealAmount(-1);
    reveal_->SetRevealAmount(0.1f);
    Step(3);
    // The object is switched off in mid-pop, with its scale somewhere on the way. A new pop that
    // took this scale as its target would settle on the wrong size.
    nearest.GetSceneObject().SetActive(false);
    reveal_->SetRevealAmount(0.1f);
    Step(20);
    EXPECT_EQ(transform.LocalScale(), (Engine::Vector3{2, 2, 2}));
}

TEST_F(Reveal, AnAnimatedRevealMovesOverItsTimeAndANewOneTakesOver) {
    reveal_->SetRevealAmountAnimated(0, 1);
    // The second call has to replace the first and not run beside it: the first would end at 1 and
    // show the fourth decoration too.
    reveal_->SetRevealAmountAnimated(0.2f, 0.6f);
    Step(44);  // 1.5 s with the frame the reveal began in
    // Halfway from 0.2 to 0.6 the amount is 0.4, and the circle uses twice that, hence 0.8. The
    // wide tolerance allows for the amount moving a little each frame.
    EXPECT_NEAR(Radius(), Engine::Mathf::Lerp(-1, 10, 0.8f), 0.2f);
    Step(60);
    EXPECT_FLOAT_EQ(Radius(), 10);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false}));  // 0.6 and no further
}

TEST_F(Reveal, APlotRevealsItsLandscapeUpToTheHighestGrowthItReached) {
    PersistentData::SetFloat("LevelCompletion0", 0.3f);
    Plot(0).revealController = reveal_;
    // Initialize comes after the controller and the saved completion are set, because it starts
    // the reveal from them: 0.3 passes the offsets 0 and 0.25.
    Plot(0).Initialize();
    Step(100);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
    hub_->SelectLevel(0);
    hub_->StartGame();
    hub_->CurrentSeed()->growthLevel = 1;
    hub_->CurrentSeed()->onLevelChanged.Raise();  // growth 0.5
    Step(100);
    // The third decoration has an offset of exactly 0.5 and stays hidden at growth 0.5, so an
    // offset must lie below the amount to show. The radius is what proves the growth arrived: it
    // would be 5.6 at 0.3 and is 10 at 0.5.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_FLOAT_EQ(Radius(), 10);
}

/// A build list with a teaser scene of one object.
class TeaserScenes : public Engine::SceneSource {
public:
    // Must agree with NameAt: the same scene has index 1 in both, and an unknown name gives -1
    // where an unknown index gives an empty name.
    int BuildIndexOf(std::string_view name) const override { return name == "Teaser" ? 1 : -1; }
    std::string NameAt(int index) const override { return index == 1 ? "Teaser" : ""; }
    bool Populate(std::string_view /*name*/, Engine::Scene& scene) override {
        auto root = std::make_unique<Engine::SceneObject>();
        root->name = "Teaser Tree";
        scene.PlaceDormantRoot(std::move(root));
        return true;
    }
};

TEST_F(HubScreens, TheFirstStartPlaysTheTeaserAndLaterStartsTheIntroduction) {
    TeaserScenes scenes;
    world_->SetSceneSource(&scenes);
    Ostrello::GlobalEvent teaserStart;
    teaserStart.name = "Teaser Start";
    Ostrello::GlobalEvent teaserEnd;
    teaserEnd.name = "Teaser End";
    int& starts = Count(teaserStart);
    auto start = [&] {
        auto& intro = Make<IntroductionController>("Introduction");
        auto& timeline = intro.GetSceneObject().AddComponent<Engine::PlayableDirector>();
        // With playOnAwake off, a playing timeline can be put down to the controller and not to
        // the director's own start.
        timeline.playOnAwake = false;
        timeline.wrapMode = Engine::DirectorWrap::Hold;  // a timeline that plays stays playing
        intro.teaserStartEvent = &teaserStart;
        intro.teaserEndHandler = Ostrello::EventHandlerBasic(teaserEnd);
        intro.GetSceneObject().SetActive(true);
        Step();
        return &timeline;
    };
    Engine::PlayableDirector* first = start();
    EXPECT_NE(world_->FindScene("Teaser"), nullptr);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(first->IsPlaying());
    // The end of the teaser is what stores the flag. The second start reads it and goes to the
    // timeline, so the teaser event stays at one raise.
    teaserEnd.InvokeGlobal();
    EXPECT_EQ(PersistentData::GetInt("TeaserTutrorial"), 1);

    Engine::PlayableDirector* later = start();
    EXPECT_TRUE(later->IsPlaying());
    EXPECT_EQ(starts, 1);
    // The world belongs to the fixture and outlives the local `scenes`, so its pointer is taken
    // back before that goes out of scope.
    world_->SetSceneSource(nullptr);
}

TEST_F(HubScreens, AnotherScenesObjectsShowAndHideWithTheirPanel) {
    Engine::Scene& photo = world_->CreateScene("Photo", 2);
    Engine::SceneObject& camera = photo.CreateObject("Photo Camera");
    Engine::SceneObject& frame = photo.CreateObject("Frame");
    auto& panel = Create("Photo Panel").AddComponent<SceneActivator>();
    panel.sceneName = "Photo";
    // Without the animation Show and HideIfActive take effect at once, so the checks need no Step
    // after them.
    panel.showWithAnimation = false;
    Step();
    ASSERT_EQ(panel.sceneObjects.size(), 2u);
    EXPECT_FALSE(camera.ActiveSelf());
    panel.Show();
    EXPECT_TRUE(camera.ActiveSelf());
    EXPECT_TRUE(frame.ActiveSelf());
    // The panel collected this object earlier, so hiding has to cope with one that has since been
    // destroyed and still reach the camera.
    world_->Destroy(frame);
    Step();
    panel.HideIfActive();
    EXPECT_FALSE(camera.ActiveSelf());
}

}  // namespace
