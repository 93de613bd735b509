#include <memory>
#include <string>
#include <vector>

#include "../cameras/camera_fixture.h"

#include "animals/registration.h"
#include "animals/spawning/animal_entity.h"
#include "animals/visitors/animal_controller.h"
#include "engine/animation/animation.h"
#include "engine/input/input_state.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "extras/cameras/camera_hub.h"
#include "extras/photos/camera_animal.h"
#include "extras/photos/camera_capture_control.h"
#include "extras/photos/photo_camera.h"

namespace {

/// Photo mode over the garden: the main camera (orthographic, 96 pixels a world unit on the 540 x
/// 960 screen, looking at the origin), a photo lens it follows while photo mode is on, and
/// visitors of two species.
class PhotoMode : public Testing::CameraTest {
protected:
    PhotoMode() {
        RegisterAnimalTypes();
        auto& main = Create("Main Camera");
        main.tag = "MainCamera";
        main.GetTransform().SetPosition({2, 3, -10});
        main_ = &main.AddComponent<Engine::Camera>();
        main_->cullingMask = 1;
        main.AddComponent<Engine::CameraFollower>();
        for (const char* name : {"Rabbit", "Fox"}) {
            species_.push_back(std::make_unique<AnimalEntity>());
            species_.back()->name = name;
            species_.back()->id = 900 + static_cast<int>(species_.size());
            species_.back()->unlockedByDefault = false;
        }
    }
    PhotoCamera& Camera() {
        auto& object = Create("Photo Camera");
        object.SetActive(false);
        auto& lens = object.CreateChild("Lens");
        lens.GetTransform().SetPosition({0, 0, -8});
        auto& virtualCamera = lens.AddComponent<Engine::VirtualCamera>();
        virtualCamera.priority = 20;
        virtualCamera.fieldOfView = 24;
        auto& camera = object.AddComponent<PhotoCamera>();
        camera.cam = &virtualCamera;
        camera.cullingMask = 6;
        camera.trackingContext = &tracking_;
        camera.zoomInput = "Mouse ScrollWheel";
        camera.zoomOutBounds = {{0, 0, 0}, {50, 50, 50}};
        camera.zoomInBounds = {{0, 0, 0}, {50, 50, 50}};
        object.SetActive(true);
        return camera;
    }
    AnimalController& Visitor(std::size_t species, Engine::Vector3 at) {
        auto& object = Create(species_[species]->name);
        object.GetTransform().SetPosition(at);
        object.SetActive(false);
        auto& animal = object.AddComponent<AnimalController>();
        animal.id = species_[species].get();
        object.SetActive(true);
        return animal;
    }
    static Engine::Vector3 Position(const PhotoCamera& camera) {
        return camera.cam->GetTransform().Position();
    }

    Engine::Camera* main_ = nullptr;
    Ostrello::ContextManager tracking_;
    std::vector<std::unique_ptr<AnimalEntity>> species_;
};

// Opening photo mode starts at the main camera with the photo mask; a drag pans against the
// finger; a followed animal is approached until a drag in any direction ends the follow.
TEST_F(PhotoMode, TheCameraPansAndFollowsUntilADrag) {
    AnimalController& rabbit = Visitor(0, {4, 1, 0});
    tracking_.SetObject(&rabbit.GetTransform());
    PhotoCamera& camera = Camera();
    EXPECT_EQ(Position(camera), (Engine::Vector3{2, 3, -8}));
    EXPECT_EQ(main_->cullingMask, 6);
    EXPECT_EQ(tracking_.GetContext<Engine::Transform>(), nullptr);  // cleared on opening

    Engine::VirtualInputRegistry& input = Engine::VirtualInput();
    input.SetAxis("Horizontal", 1);
    Step(1, 0.1);
    EXPECT_NEAR(Position(camera).x, 2 - 0.5f, 1e-4);
    input.SetAxis("Horizontal", 0);

    struct Drag {
        float h, v;
    };
    for (const Drag& drag : {Drag{0.3f, 0}, Drag{-0.3f, 0}, Drag{0, 0.3f}, Drag{0, -0.3f}}) {
        SCOPED_TRACE(std::to_string(drag.h) + ", " + std::to_string(drag.v));
        camera.cam->GetTransform().SetPosition({0, 0, -8});
        tracking_.SetObject(&rabbit.GetTransform());
        Step(1, 0.05);  // half of the way: 0.05 s at 10 a second
        EXPECT_NEAR(Position(camera).x, 2, 1e-4);
        EXPECT_NEAR(Position(camera).y, 0.5f, 1e-4);
        EXPECT_FLOAT_EQ(Position(camera).z, -8);
        input.SetAxis("Horizontal", drag.h);
        input.SetAxis("Vertical", drag.v);
        Step(1, 0.05);  // the follow still holds in the frame of the drag
        EXPECT_NEAR(Position(camera).x, 3, 1e-4);
        EXPECT_EQ(tracking_.GetContext<Engine::Transform>(), nullptr);
        input.SetAxis("Horizontal", 0);
        input.SetAxis("Vertical", 0);
    }
    camera.GetSceneObject().SetActive(false);
    EXPECT_EQ(main_->cullingMask, -1);
}

// The lens zooms within its range, and the camera stays in the box of its zoom: the narrow box
// when zoomed in, the wide one when zoomed out, the box between them in between.
TEST_F(PhotoMode, TheCameraStaysInTheBoxOfItsZoom) {
    PhotoCamera& camera = Camera();
    camera.zoomInBounds = {{0, 0, -8}, {1, 1, 1}};
    camera.zoomOutBounds = {{10, 0, -8}, {5, 3, 1}};
    struct Case {
        float zoom;  // one frame of the pinch axis, from the widest lens
        float fieldOfView;
        Engine::Vector3 settles;  // from far to the upper right
    };
    const std::vector<Case> cases = {{-10, 12, {1, 1, -8}}, {0, 24, {15, 3, -8}}, {-1.2f, 18, {8, 2, -8}}};
    Engine::VirtualInputRegistry& input = Engine::VirtualInput();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.fieldOfView);
        camera.cam->fieldOfView = 24;
        camera.cam->GetTransform().SetPosition({100, 100, -8});
        input.SetAxis("Mouse ScrollWheel", row.zoom);
        Step();
        input.SetAxis("Mouse ScrollWheel", 0);
        EXPECT_FLOAT_EQ(camera.cam->fieldOfView, row.fieldOfView);
        Engine::Vector3 at = Position(camera);
        EXPECT_NEAR(at.x, row.settles.x, 1e-4);
        EXPECT_NEAR(at.y, row.settles.y, 1e-4);
    }
    // With both ends of the zoom equal, the narrow box holds.
    camera.zoomOutFov = camera.zoomInFov = 12;
    camera.SetZoom(3);
    Step();
    EXPECT_NEAR(Position(camera).x, 1, 1e-4);
}

class PhotoControls : public PhotoMode {
protected:
    PhotoControls() {
        world_->AddSystem(world_->RunStatic<Engine::InputState>());
        main_->GetTransform().SetPosition({0, 0, -10});
        main_->orthographicSize = 5;
        auto& object = Create("Photo Screen");
        auto& frame = object.CreateChild("Frame");
        frame_ = &frame.AddComponent<Engine::RectTransform>();
        frame_->SetPosition({270, 480, 0});  // the screen's middle, 200 pixels wide: about a unit each way
        frame_->SetSizeDelta({200, 200});
        flash_.length = 0.5f;
        auto& highlight = frame.AddComponent<Engine::Animation>();
        highlight.playAutomatically = false;
        highlight.clip = &flash_;
        control_ = &object.AddComponent<CameraCaptureControl>();
        control_->trackingContext = &tracking_;
        control_->captureRect = frame_;
        control_->highlight = &highlight;
    }

    Engine::RectTransform* frame_ = nullptr;
    Engine::AnimationClip flash_;
    CameraCaptureControl* control_ = nullptr;
};

// A tap follows the first visitor within half a unit of it on x and y; a tap beside everyone
// changes nothing.
TEST_F(PhotoControls, ATapFollowsTheAnimalUnderIt) {
    AnimalController& rabbit = Visitor(0, {1, 0, 0});
    Visitor(1, {1.2f, 0, 0});
    struct Case {
        Engine::Vector2 pixels;
        AnimalController* follows;
    };
    const std::vector<Case> cases = {{{270, 480}, nullptr}, {{270 + 96 + 20, 480 + 40}, &rabbit}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.pixels.x);
        tracking_.Clear();
        Engine::Input::State().PointerMove(0, row.pixels);
        Step();
        control_->OnTap();
        Engine::Transform* followed = tracking_.GetContext<Engine::Transform>();
        EXPECT_EQ(followed, row.follows ? &row.follows->GetTransform() : nullptr);
    }
}

// The shutter records every locked visitor in the frame that is not hiding, then flashes a
// frame later; a photo that cannot be kept is reported and play goes on.
TEST_F(PhotoControls, APhotoRecordsTheLockedVisitorsInTheFrame) {
    AnimalController& inFrame = Visitor(0, {0.5f, 0, 0});
    AnimalController& hiding = Visitor(1, {-0.5f, 0, 0});
    hiding.Hiding = true;
    AnimalController& outside = Visitor(1, {0, 3, 0});
    int captured = 0;
    AnimalController::onAnimalCaptured().Subscribe(nullptr, [&] { ++captured; });

    control_->TakePicture();
    EXPECT_EQ(captured, 0);  // at the end of the frame, once it is drawn
    Step();
    EXPECT_EQ(captured, 1);
    EXPECT_TRUE(inFrame.ID()->IsUnlocked());
    EXPECT_FALSE(outside.ID()->IsUnlocked());
    EXPECT_FALSE(control_->highlight->IsPlaying());
    Step();
    EXPECT_TRUE(control_->highlight->IsPlaying());
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Warning, "the photo could not be saved"));

    // Once recorded, a species is not recorded again.
    control_->TakePicture();
    Step();
    EXPECT_EQ(captured, 1);
}

// The close button goes back to the tree while one is played, else to the garden.
TEST_F(PhotoControls, ClosingGoesBackToTheScreenItCameFrom) {
    Ostrello::GlobalEvent toGame;
    toGame.name = "Show Game";
    Ostrello::GlobalEvent toHub;
    toHub.name = "Show Hub";
    Testing::EventCounter game;
    Testing::EventCounter garden;
    Ostrello::EventManager::RegisterHandler(game, toGame.name);
    Ostrello::EventManager::RegisterHandler(garden, toHub.name);
    control_->showGameUIEvent = &toGame;
    control_->showHubUIEvent = &toHub;
    control_->CloseDynamic();  // no garden at all
    EXPECT_EQ(garden.count, 1);
    Open({0, 10});
    hub_->SelectLevel(0);
    hub_->StartGame();
    hub_->CurrentTree()->simulate = true;
    control_->CloseDynamic();
    EXPECT_EQ(game.count, 1);
    hub_->CurrentTree()->simulate = false;
    control_->CloseDynamic();
    EXPECT_EQ(garden.count, 2);
    Ostrello::EventManager::DeregisterHandler(game, toGame.name);
    Ostrello::EventManager::DeregisterHandler(garden, toHub.name);

    control_->Rotate();
    EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::LandscapeLeft);
    control_->Rotate();
    EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::Portrait);
    control_->Rotate();
    control_->OnClose();
    EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::Portrait);
}

// The camera's rare visitor: never in the first two minutes, then on 51 of the 100 draws at a
// chance of 50, one at a time; it shows at the hub camera for its time.
TEST_F(PhotoMode, TheCameraAnimalIsRareAndAlone) {
    auto& hub = Create("Hub Camera");
    hub.GetTransform().SetPosition({7, 1, -5});
    hub.AddComponent<CameraHub>().bounds = {-100, 100};
    auto animal = [&](int chance) -> CameraAnimal& {
        auto& parent = Create("Visitors");
        auto& object = parent.CreateChild("Visitor");
        object.SetActive(false);
        auto& made = object.AddComponent<CameraAnimal>();
        made.chanceToPlay = chance;
        object.SetActive(true);
        return made;
    };
    CameraAnimal& early = animal(100);
    EXPECT_TRUE(early.GetSceneObject().IsMarkedForDestruction());
    Step(121 * 4, 0.25);
    auto& unmade = Create("Unmade");
    unmade.SetActive(false);
    auto& probe = unmade.AddComponent<CameraAnimal>();
    int plays = 0;
    for (int draw = 0; draw < 100; ++draw) plays += probe.ShouldPlay(draw) ? 1 : 0;
    EXPECT_EQ(plays, 51);

    CameraAnimal& shown = animal(100);
    EXPECT_EQ(CameraAnimal::Current(), &shown);
    EXPECT_EQ(shown.GetSceneObject().Parent(), nullptr);
    EXPECT_EQ(shown.GetTransform().Position(), (Engine::Vector3{7, 1, -5}));
    EXPECT_FALSE(shown.GetSceneObject().IsMarkedForDestruction());
    CameraAnimal& second = animal(100);
    EXPECT_TRUE(second.GetSceneObject().IsMarkedForDestruction());
    Step(4, 0.25);
    EXPECT_EQ(CameraAnimal::Current(), &shown);
    Step(5, 0.25);
    EXPECT_EQ(CameraAnimal::Current(), nullptr);
}

}  // namespace
