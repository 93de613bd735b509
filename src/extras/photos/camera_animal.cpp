/*
 * Settles at creation whether a copy stays for a short while or is destroyed at once. The copy
 * that stays is recorded in storage held by the current world, which blocks others until it is
 * gone.
 */
#include "extras/photos/camera_animal.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/shared_random.h"
#include "extras/cameras/camera_hub.h"

namespace {

struct ShowingAnimal {
    Engine::Ref<CameraAnimal> current;
};
ShowingAnimal& Showing() { return Engine::World::Current().RunStatic<ShowingAnimal>(); }

}  // namespace

void CameraAnimal::Describe(Engine::TypeBuilder<CameraAnimal>& type) {
    type.Field("destroyTime", &CameraAnimal::destroyTime).Field("chanceToPlay", &CameraAnimal::chanceToPlay);
}

CameraAnimal* CameraAnimal::Current() { return Showing().current.Get(); }

bool CameraAnimal::ShouldPlay(int draw) const {
    return Engine::Time::GameTime() > QUIET_TIME && !Current() && draw <= chanceToPlay;
}

void CameraAnimal::OnCreated() {
    Engine::SceneObject& object = GetSceneObject();
    Engine::World& world = Engine::World::Current();
    // The draw is made before the other checks, so each copy takes one number from the shared
    // random source.
    if (!ShouldPlay(Engine::SharedRandom().Range(0, 100))) {
        world.Destroy(object);
        return;
    }
    // Recorded after the decision, since `ShouldPlay` refuses while a copy is current.
    Showing().current = this;
    if (CameraHub* hub = CameraHub::Existing())
        object.GetTransform().SetPosition(hub->GetTransform().Position());
    // Detached, so it does not go away with its former parent.
    object.SetParent(nullptr);
    world.Destroy(object, destroyTime);
}
