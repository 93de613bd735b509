/*
 * Tells whether a position lies in an obstacle's box. The manager gathers the obstacles below it
 * once, at its start, and asks them one by one until one covers the position.
 */
#include "animals/movement/obstacle.h"

#include "engine/scene/guide_drawer.h"
#include "engine/scene/transform.h"

void Obstacle::Describe(Engine::TypeBuilder<Obstacle>& type) { type.Field("bounds", &Obstacle::bounds); }

void Obstacle::OnCreated() {
    Component::OnCreated();
    // The object's rotation and scale are not applied to the box.
    checkingBounds = Engine::Bounds{GetTransform().Position() + bounds.center, bounds.extents};
}

bool Obstacle::PositionObstructed(Engine::Vector3 position) const {
    // The caller's depth is replaced by the obstacle's own, so positions given at depth 0 can
    // still match.
    return checkingBounds.Contains({position.x, position.y, GetTransform().Position().z});
}

void Obstacle::OnDrawGuides(Engine::GuideDrawer& guides) {
    guides.SetColor({1, 0.92f, 0.016f, 1});
    guides.DrawBox(checkingBounds.center, checkingBounds.Size());
}

bool ObstacleManager::PositionObstructed(Engine::Vector3 position) const {
    if (!listed_) return false;
    for (const Engine::Ref<Obstacle>& obstacle : obstacles_)
        if (obstacle && obstacle->PositionObstructed(position)) return true;
    return false;
}

void ObstacleManager::OnStarted() {
    Singleton::OnStarted();
    std::vector<Obstacle*> found;
    GetSceneObject().GetComponentsInChildren(found);
    obstacles_.assign(found.begin(), found.end());
    listed_ = true;
}
