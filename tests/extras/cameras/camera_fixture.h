#pragma once

#include <memory>

#include "../event_counter.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/virtual_camera.h"
#include "extras/registration.h"
#include "garden/hub/hub_fixture.h"
#include "services/events/event_manager.h"
#include "services/events/global_event.h"
#include "services/registration.h"

namespace Testing {

/// The garden with its camera rig: the hub camera at the root, the game camera's pivot below it,
/// and the rig's camera that the main camera follows.
class CameraTest : public HubTest {
public:
    ~CameraTest() override { Ostrello::EventManager::DeregisterHandler(zoomed_, zoomFinished_->name); }

protected:
    CameraTest() {
        Ostrello::RegisterServicesTypes();
        RegisterExtrasTypes();
        zoomFinished_ = std::make_unique<Ostrello::GlobalEvent>();
        zoomFinished_->name = "Zoom Finished";
        Ostrello::EventManager::RegisterHandler(zoomed_, zoomFinished_->name);
    }
    Engine::SceneObject& Rig() {
        auto& rig = Create("Camera Rig");
        auto& pivot = rig.CreateChild("Pivot");
        auto& camera = pivot.CreateChild("Camera");
        camera.GetTransform().SetLocalPosition({0, 0, -12});
        rigCamera_ = &camera.AddComponent<Engine::VirtualCamera>();
        auto& main = Create("Main Camera");
        main.tag = "MainCamera";
        main.AddComponent<Engine::Camera>();
        main.AddComponent<Engine::CameraFollower>();
        return rig;
    }

    std::unique_ptr<Ostrello::GlobalEvent> zoomFinished_;
    EventCounter zoomed_;
    Engine::VirtualCamera* rigCamera_ = nullptr;
};

}  // namespace Testing
