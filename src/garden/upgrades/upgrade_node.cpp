/*
 * Keeps one graph node in step with its upgrade and lets the pointer open or move it. Initialize
 * binds the node to an upgrade and a display and subscribes to added energy; DeInitialize ends
 * that subscription. In between, OnFrame polls the upgrade for the timer, warning and level-up
 * marks, while energy pop-ups arrive through the signal. A drag frees the node's grid cell,
 * follows the pointer and ends in CheckAndFixPosition, which takes a free cell and stores the
 * place in the upgrade. The clickable flag gates dragging and clicking alike.
 */
#include "garden/upgrades/upgrade_node.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/contexts/context_manager.h"
#include "foundation/gameplay/points.h"
#include "garden/economy/tree_upgrade.h"
#include "garden/tree/energy_effect.h"
#include "garden/upgrades/upgrade_graph_display.h"

// Each name is a string apart from the member it binds, so a rename in C++ leaves it unchanged.
// upgrade, upgradeGraphDisplay and dragging are not registered; they are set at run time.
void UpgradeNode::Describe(Engine::TypeBuilder<UpgradeNode>& type) {
    type.Property("Clickable", &UpgradeNode::Clickable, &UpgradeNode::SetClickable)
        .Field("upgradeContext", &UpgradeNode::upgradeContext)
        .Field("energyEffectTemplate", &UpgradeNode::energyEffectTemplate)
        .Field("background", &UpgradeNode::background)
        .Field("timerDisplay", &UpgradeNode::timerDisplay)
        .Field("warningDisplay", &UpgradeNode::warningDisplay)
        .Field("levelUpDisplay", &UpgradeNode::levelUpDisplay)
        .Field("energyScore", &UpgradeNode::energyScore)
        .Field("smallSize", &UpgradeNode::smallSize)
        .Method("InvokePositionUpdate", &UpgradeNode::InvokePositionUpdate)
        .Method("CheckAndFixPosition", &UpgradeNode::CheckAndFixPosition)
        .Method("DeInitialize", &UpgradeNode::DeInitialize);
}

void UpgradeNode::Initialize(TreeUpgrade& shown, UpgradeGraphDisplay& display) {
    EntityDisplayController::Initialize(&shown);
    upgradeGraphDisplay = &display;
    upgrade = &shown;
    // The data colour multiplies the image's own, so a second Initialize would tint the already
    // tinted image. Without a "Color" entry the default is all zeros, which makes the background
    // fully transparent.
    if (Engine::UiImage* image = background.Get())
        image->color = shown.GetData<Engine::Color>("Color", Engine::Color{0, 0, 0, 0}) * image->color;
    if (shown.parent)
        if (auto* rect = GetSceneObject().GetComponent<Engine::RectTransform>()) {
            rect->SetSizeWithCurrentAnchors(0, smallSize.x);
            rect->SetSizeWithCurrentAnchors(1, smallSize.y);
        }
    if (Engine::Selectable* control = Selectable()) control->SetInteractable(shown.enabled);
    // Just one id is kept, so DeInitialize has to run before another Initialize, or the earlier
    // subscription can no longer be ended.
    energySubscription_ = shown.onEnergyAdded.Subscribe(this, &UpgradeNode::OnEnergyAdded);
}

void UpgradeNode::DeInitialize() {
    if (TreeUpgrade* shown = upgrade.Get()) shown->onEnergyAdded.Unsubscribe(energySubscription_);
    energySubscription_ = 0;
}

bool UpgradeNode::UpgradeEnabled() const {
    const TreeUpgrade* shown = upgrade.Get();
    return shown && shown->enabled && !shown->HasDisabledAncestor();
}

bool UpgradeNode::canDrag() const { return upgrade && !upgrade->IsRoot(); }

Engine::Selectable* UpgradeNode::Selectable() {
    // A failed lookup is not remembered: while the ref is empty, each call searches again.
    if (!selectable_) selectable_ = GetComponent<Engine::Selectable>();
    return selectable_.Get();
}

Engine::Vector3 UpgradeNode::LocalPosition() const { return GetTransform().LocalPosition(); }

void UpgradeNode::SetLocalPosition(Engine::Vector3 position) { GetTransform().SetLocalPosition(position); }

void UpgradeNode::OnFrame() {
    EntityDisplayController::OnFrame();
    TreeUpgrade* shown = upgrade.Get();
    if (!shown) return;
    if (Engine::UiImage* timer = timerDisplay.Get()) timer->fillAmount = shown->RunTimePercent();
    if (Engine::UiImage* warning = warningDisplay.Get())
        // Only a starved upgrade whose product becomes energy says so; the others pass it on.
        warning->GetSceneObject().SetActive(!shown->HasEnabledChildren() && shown->HasRunWarning());
    if (Engine::UiImage* levelUp = levelUpDisplay.Get()) {
        Ostrello::IPoints* score = energyScore.Get();
        levelUp->GetSceneObject().SetActive(!shown->IsMaxLevel() && score &&
                                            score->Value() >= shown->LevelUpCost());
    }
}

// Placement

void UpgradeNode::CheckAndFixPosition() {
    UpgradeGraphDisplay* display = upgradeGraphDisplay.Get();
    TreeUpgrade* shown = upgrade.Get();
    if (!display || !shown) return;
    const Engine::Vector3 here = LocalPosition();
    const UpgradeGridNode* start = display->GetNode(Engine::Vector2(here.x, here.y), true);
    if (!start) return;
    // A diagonal walk, one column right and one row up at a time, bouncing off the map's edges. Its
    // path repeats within four times the cells.
    int x = start->x;
    int y = start->y;
    int dx = 1;
    int dy = -1;
    const int steps = 4 * display->Size();
    // Step 0 tests the starting cell itself, so a node dropped on a free cell just snaps to that
    // cell's position.
    for (int step = 0; step <= steps; ++step) {
        UpgradeGridNode& cell = *display->GetNode(x, y);
        if (!cell.occupied) {
            // The cell is claimed before listeners hear of the move, and the upgrade is given the
            // snapped position, not the one where the pointer let go.
            cell.occupied = true;
            SetLocalPosition(Engine::Vector3(cell.position, 0));
            onPositionUpdated.Raise();
            shown->SetUpgradeNodePosition(LocalPosition());
            return;
        }
        // On along the diagonal, turning back on whichever axis would leave the map.
        if (!display->InMap(x + dx, y + dy)) {
            if (display->InMap(x - dx, y + dy)) {
                dx = -dx;
            } else if (display->InMap(x - dx, y - dy)) {
                dx = -dx;
                dy = -dy;
            } else if (display->InMap(x + dx, y - dy)) {
                dy = -dy;
            } else {
                return;  // a map one cell wide or high
            }
        }
        x += dx;
        y += dy;
    }
}

// Pointer

void UpgradeNode::Follow(const Engine::PointerEventData& event) {
    // The pointer's delta is divided by the node's overall scale: at scale 0.5 a delta of 10 moves
    // it 20 local units. The x scale serves both axes, and a zero scale moves nothing because it
    // cannot divide.
    const float scale = GetTransform().LossyScale().x;
    if (scale == 0) return;
    SetLocalPosition(LocalPosition() + Engine::Vector3(event.delta / scale, 0));
}

void UpgradeNode::OnBeginDrag(Engine::PointerEventData& event) {
    if (!canDrag() || !clickable_) return;
    // The cell is found from the node's position, so it has to be freed before Follow moves the
    // node off it.
    if (UpgradeGraphDisplay* display = upgradeGraphDisplay.Get())
        display->SetOccupied(LocalPosition(), false);
    Follow(event);
    dragging = true;
}

void UpgradeNode::OnDrag(Engine::PointerEventData& event) {
    if (!canDrag() || !clickable_) return;
    Follow(event);
    onPositionUpdated.Raise();
}

void UpgradeNode::OnEndDrag(Engine::PointerEventData& /*event*/) {
    if (canDrag() && clickable_) CheckAndFixPosition();
    // Cleared even when the drop is not placed, or later clicks would stay ignored.
    dragging = false;
}

void UpgradeNode::OnPointerClick(Engine::PointerEventData& /*event*/) {
    // The click comes before the end of a drag, so a drop never opens the node.
    if (dragging || !clickable_) return;
    if (Ostrello::ContextManager* context = upgradeContext.Get())
        if (TreeUpgrade* shown = upgrade.Get()) context->SetObject(shown);
}

void UpgradeNode::OnEnergyAdded(int amount) {
    EnergyEffect* effect = energyEffectTemplate.Get();
    if (!effect || !GetSceneObject().ActiveInHierarchy()) return;
    EnergyEffect* shown =
        EnergyEffect::Spawn(*effect, GetTransform().Position(), effect->GetTransform().Rotation());
    if (!shown) return;
    // As a sibling of the node rather than its child, the pop-up does not move along when the node
    // is dragged.
    shown->GetSceneObject().SetParent(GetSceneObject().Parent());
    shown->Initialize(amount);
}
