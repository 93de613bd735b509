/*
 * Draws one line between two upgrade nodes and keeps it in step with them through signals.
 * Initialize stores the nodes, subscribes to their moves, to the end upgrade's runs and to the
 * global switch signal, then sets the first state. From then on moves lead to UpdateConnection and
 * switches to OnNodeToggle, while the colour is polled in OnFrame. DeInitialize undoes the
 * subscriptions with the ids Initialize kept, so it must run before the line is discarded.
 */
#include "garden/upgrades/upgrade_connection.h"

#include "base/rotation.h"
#include "base/vector_math.h"
#include "engine/animation/animation.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "garden/economy/tree_upgrade.h"
#include "garden/upgrades/upgrade_node.h"

void UpgradeConnection::Describe(Engine::TypeBuilder<UpgradeConnection>& type) {
    type.Field("lineImage", &UpgradeConnection::lineImage)
        .Field("conversionImage", &UpgradeConnection::conversionImage)
        .Field("convertAnimation", &UpgradeConnection::convertAnimation)
        .Field("defaultColor", &UpgradeConnection::defaultColor)
        .Field("warningColor", &UpgradeConnection::warningColor)
        .Method("UpdateConnection", &UpgradeConnection::UpdateConnection)
        .Method("OnNodeToggle", &UpgradeConnection::OnNodeToggle)
        .Method("PlayAnimation", &UpgradeConnection::PlayAnimation)
        .Method("DeInitialize", &UpgradeConnection::DeInitialize);
}

void UpgradeConnection::Initialize(UpgradeNode& start, UpgradeNode& end) {
    startNode = &start;
    endNode = &end;
    rectTransform = GetSceneObject().GetComponent<Engine::RectTransform>();
    startNodeTransform = start.GetSceneObject().GetComponent<Engine::RectTransform>();
    endNodeTransform = end.GetSceneObject().GetComponent<Engine::RectTransform>();
    // The icon comes from the start upgrade and is set once here; later calls leave it alone.
    if (Engine::UiImage* image = conversionImage.Get())
        if (TreeUpgrade* from = start.upgrade.Get())
            image->sprite = from->GetData<Engine::Sprite*>("NutrientIcon", nullptr);
    if (TreeUpgrade* to = end.upgrade.Get())
        endRuns_ = to->onStartRunning.Subscribe(this, &UpgradeConnection::PlayAnimation);
    startMoved_ = start.onPositionUpdated.Subscribe(this, &UpgradeConnection::UpdateConnection);
    endMoved_ = end.onPositionUpdated.Subscribe(this, &UpgradeConnection::UpdateConnection);
    toggled_ = TreeUpgrade::onEnableToggle().Subscribe(this, &UpgradeConnection::OnNodeToggle);
    OnNodeToggle();
    UpdateConnection();
}

// The nodes are reached through their Refs, so one that is already gone is skipped along with its
// signals. The switch signal is static and outlives any node, so it is released regardless.
void UpgradeConnection::DeInitialize() {
    if (UpgradeNode* start = startNode.Get()) start->onPositionUpdated.Unsubscribe(startMoved_);
    if (UpgradeNode* end = endNode.Get()) {
        end->onPositionUpdated.Unsubscribe(endMoved_);
        if (TreeUpgrade* to = end->upgrade.Get()) to->onStartRunning.Unsubscribe(endRuns_);
    }
    TreeUpgrade::onEnableToggle().Unsubscribe(toggled_);
}

void UpgradeConnection::OnNodeToggle() {
    UpgradeNode* start = startNode.Get();
    UpgradeNode* end = endNode.Get();
    GetSceneObject().SetActive(start && end && start->UpgradeEnabled() && end->UpgradeEnabled());
    // Must follow SetActive, because UpdateConnection returns early on an inactive line. Moves
    // made while the line was hidden are caught up here when it is shown again.
    UpdateConnection();
}

void UpgradeConnection::UpdateConnection() {
    Engine::RectTransform* line = rectTransform.Get();
    Engine::RectTransform* from = startNodeTransform.Get();
    Engine::RectTransform* to = endNodeTransform.Get();
    if (!GetSceneObject().ActiveSelf() || !line || !from || !to) return;
    const Engine::Vector2 start = from->AnchoredPosition();
    const Engine::Vector2 toEnd = to->AnchoredPosition() - start;
    const float length = glm::length(toEnd);
    // Coinciding nodes have no direction, and the zero vector avoids a division by zero.
    const Engine::Vector2 direction = length > 0 ? toEnd / length : Engine::Vector2(0, 0);
    // Both nodes are taken to be as wide as the start node.
    const float width = from->Size().x;
    // The pivot goes past half a node and the gap, and the length loses both at each end. With
    // nodes 80 wide and centres 300 apart, the line starts at 10 + 40 = 50 and is 300 - 20 - 80 =
    // 200 long, so it stops at 250, 50 short of the end node's centre.
    line->SetAnchoredPosition(start + direction * (Gap + width / 2));
    line->SetSizeWithCurrentAnchors(0, length - 2 * Gap - width);
    line->SetLocalRotation(
        Engine::Rotation::Euler({0, 0, Engine::VectorMath::SignedAngle(Engine::Vector2(1, 0), toEnd)}));
}

void UpgradeConnection::OnFrame() {
    Engine::UiImage* image = lineImage.Get();
    UpgradeNode* start = startNode.Get();
    UpgradeNode* end = endNode.Get();
    // Either upgrade may be missing, and then the last colour stays.
    if (!image || !start || !end || !start->upgrade || !end->upgrade) return;
    image->color =
        start->upgrade->HasRunWarning() && end->upgrade->HasRunWarning() ? warningColor : defaultColor;
}

void UpgradeConnection::PlayAnimation() {
    if (Engine::Animation* animation = convertAnimation.Get()) animation->Play();
}
