#pragma once

#include "base/color.h"
#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"

namespace Engine {
class Animation;
class RectTransform;
class UiImage;
}  // namespace Engine
class UpgradeNode;

/// The line from a production parent's node to its child's in the upgrade graph: it keeps to the
/// gap between the two nodes as they move, shows what the parent passes on, hides while either end
/// is switched off, turns to the warning colour while both ends are starved, and plays its
/// animation when the child starts a run. Its pivot is its start end.
class UpgradeConnection : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UpgradeConnection>& type);

    /// The space left between a node's edge and the line.
    static constexpr float Gap = 10;

    void Initialize(UpgradeNode& start, UpgradeNode& end);
    /// Releases the subscriptions on the nodes, the child's upgrade and the switches.
    void DeInitialize();
    /// Lays the line between the two nodes, while it is shown.
    void UpdateConnection();
    /// Shown exactly when both nodes' upgrades are switched on.
    void OnNodeToggle();
    void PlayAnimation();

    UpgradeNode* StartNode() const { return startNode.Get(); }
    UpgradeNode* EndNode() const { return endNode.Get(); }

    Engine::Ref<UpgradeNode> startNode;
    Engine::Ref<UpgradeNode> endNode;
    Engine::Ref<Engine::UiImage> lineImage;
    Engine::Ref<Engine::UiImage> conversionImage;
    Engine::Ref<Engine::Animation> convertAnimation;
    Engine::Color defaultColor = Engine::Color::White;
    Engine::Color warningColor{1, 0, 0, 1};
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::RectTransform> startNodeTransform;
    Engine::Ref<Engine::RectTransform> endNodeTransform;

protected:
    void OnFrame() override;

private:
    Engine::Signal<>::Id startMoved_ = 0;
    Engine::Signal<>::Id endMoved_ = 0;
    Engine::Signal<>::Id endRuns_ = 0;
    Engine::Signal<>::Id toggled_ = 0;
};
