#pragma once

#include <vector>

#include "base/bounds.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/application/singleton.h"

/// A box that animals keep out of, such as a rock. Its box is fixed in the world when it is made.
class Obstacle : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Obstacle>& type);

    /// Inside the box in x and y, at the obstacle's own depth; the faces count as inside.
    bool PositionObstructed(Engine::Vector3 position) const;

    Engine::Bounds bounds;  // centre relative to the object
    Engine::Bounds checkingBounds;

protected:
    void OnCreated() override;
    void OnDrawGuides(Engine::GuideDrawer& guides) override;
};

/// Lists the obstacles on its object and its active descendants at its first frame.
class ObstacleManager : public Ostrello::Singleton<ObstacleManager> {
public:
    const std::vector<Engine::Ref<Obstacle>>& Obstacles() const { return obstacles_; }
    /// False until the obstacles are listed; then whether any of them covers the position.
    bool PositionObstructed(Engine::Vector3 position) const;

protected:
    void OnStarted() override;

private:
    std::vector<Engine::Ref<Obstacle>> obstacles_;
    bool listed_ = false;
};
