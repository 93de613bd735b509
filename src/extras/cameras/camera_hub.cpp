/*
 * Moves its object along x from virtual input: while touched, the axis sets the speed; after
 * release the speed decays; once it is slow, the object eases to the selected level. floatSpeed
 * carries the swipe into the glide, and floating makes the hub's snap run once at the end of each
 * glide. Each frame ends by clamping x to the bounds.
 */
#include "extras/cameras/camera_hub.h"

#include <algorithm>
#include <cmath>

#include "base/mathf.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "foundation/contexts/context_manager.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"

void CameraHub::Describe(Engine::TypeBuilder<CameraHub>& type) {
    type.Field("levelContext", &CameraHub::levelContext)
        .Field("snapSpeed", &CameraHub::snapSpeed)
        .Field("scrollSpeed", &CameraHub::scrollSpeed)
        .Field("floatDecay", &CameraHub::floatDecay)
        .Field("bounds", &CameraHub::bounds)
        .Field("horizontalInput", &CameraHub::horizontalInput)
        .Field("touchingInput", &CameraHub::touchingInput);
}

void CameraHub::OnFrame() {
    auto selected = [this] { return levelContext ? levelContext->GetContext<LevelNode>() : nullptr; };
    LevelNode* level = selected();
    const Engine::VirtualInputRegistry& input = Engine::VirtualInput();
    bool touching = input.GetButton(touchingInput);
    float axis = input.GetAxis(horizontalInput);
    float deltaTime = Engine::Time::DeltaTime();
    Engine::Transform& placement = GetTransform();

    bool moving = true;
    if (touching) {
        // The sign is turned round, so a positive axis moves the object toward smaller x: 0.02 at
        // scrollSpeed 20 gives -0.4 units a second.
        floatSpeed = -(axis * scrollSpeed);
    } else {
        floatSpeed = Engine::Mathf::Lerp(floatSpeed, 0, deltaTime * floatDecay);
        if (std::abs(floatSpeed) < GLIDE_END_SPEED) {
            moving = false;
            if (floating) {
                if (HubController* hub = HubController::Existing()) hub->SnapToLevel();
                // Snapping may change the selection, so it is read again before easing; otherwise
                // this frame could head for the previous level.
                level = selected();
            }
            floating = false;
            if (level) {
                Engine::Vector3 here = placement.Position();
                // At snapSpeed 10 a frame of 0.02 s covers a fifth of the remaining way, on all
                // three axes, unlike the swipe.
                float fraction = Engine::Mathf::Clamp01(snapSpeed * deltaTime);
                placement.SetPosition(here + (level->GetTransform().Position() - here) * fraction);
            }
        }
    }
    if (moving) {
        floating = true;
        placement.SetPosition(placement.Position() + Engine::Vector3{floatSpeed * deltaTime, 0, 0});
    }
    Engine::Vector3 clamped = placement.Position();
    clamped.x = std::min(std::max(clamped.x, bounds.x), bounds.y);
    placement.SetPosition(clamped);
}
