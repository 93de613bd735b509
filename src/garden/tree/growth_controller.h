#pragma once

#include "engine/scene/component.h"
#include "services/events/global_event.h"

class GrowOperation;
class TreeController;

/// Animates the tree's growth toward the size its level gives it: a planted seed plays its seed
/// animation and grows from nothing, a restored tree takes its size at once, and every level-up
/// grows it over `animationTime`. Once the first growth is done it raises
/// `treeInitialGrowthCompleteEvent`, which tutorials and screens wait for.
class GrowthController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GrowthController>& type);

    /// On every level change: grows toward the new level from the growth reached so far.
    void UpdateGrowth();
    Engine::Routine GrowTo(const GrowOperation& op);
    Engine::Routine PlaySeedAnimation();

    bool newSeed = true;
    float animationTime = 10;  // seconds
    Engine::Ref<Engine::SceneObject> seed;
    Engine::Ref<Ostrello::GlobalEvent> treeInitialGrowthCompleteEvent;
    Engine::Ref<TreeController> controller;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Routine Begin();
    /// `GrowTo`, then the first growth's event when a level-up cut the seed animation short.
    Engine::Routine GrowToLevel(const GrowOperation& op);
    GrowOperation* CurrentOperation() const;
    void HideSeed();
    void RaiseInitialGrowthComplete();

    bool seedAnimating_ = false;
    bool initialGrowthPending_ = false;  // the seed's growth was replaced before it ended
};
