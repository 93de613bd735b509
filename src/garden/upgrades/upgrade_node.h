#pragma once

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "engine/ui/events/event_handlers.h"
#include "services/entities/entity_display_controller.h"

namespace Engine {
class Selectable;
class UiImage;
}  // namespace Engine
namespace Ostrello {
class ContextManager;
class IPoints;
}  // namespace Ostrello
class EnergyEffect;
class TreeUpgrade;
class UpgradeGraphDisplay;

/// One owned upgrade in the upgrade graph: its colour, its run's progress, a mark while it is
/// starved and one while its next level is affordable, and a pop-up of each energy amount it makes.
/// A tap opens it in the info panel; a node with production parents can be dragged to another cell.
class UpgradeNode : public Ostrello::EntityDisplayController,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler,
                    public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::TypeBuilder<UpgradeNode>& type);

    using EntityDisplayController::Initialize;
    /// Shows `shown`, an upgrade of the current tree, as a node of `display`.
    void Initialize(TreeUpgrade& shown, UpgradeGraphDisplay& display);
    /// Stops listening to the upgrade's energy.
    void DeInitialize();
    /// Snaps the node to the free cell nearest its position along a diagonal walk, and keeps the
    /// place in the upgrade. Without a free cell the node stays where it is, taking no cell.
    void CheckAndFixPosition();
    /// The upgrade is switched on, and so is every production ancestor.
    bool UpgradeEnabled() const;
    /// Only upgrades with production parents are dragged; roots keep their place.
    bool canDrag() const;
    void InvokePositionUpdate() { onPositionUpdated.Raise(); }
    void OnEnergyAdded(int amount);

    bool Clickable() const { return clickable_; }
    void SetClickable(bool clickable) { clickable_ = clickable; }
    /// The selectable control on this object, looked up once.
    Engine::Selectable* Selectable();
    Engine::Vector3 LocalPosition() const;
    void SetLocalPosition(Engine::Vector3 position);

    void OnBeginDrag(Engine::PointerEventData& event) override;
    void OnDrag(Engine::PointerEventData& event) override;
    void OnEndDrag(Engine::PointerEventData& event) override;
    void OnPointerClick(Engine::PointerEventData& event) override;

    /// Raised whenever the node moves; its lines follow.
    Engine::Signal<> onPositionUpdated;
    Engine::Ref<TreeUpgrade> upgrade;
    Engine::Ref<Ostrello::ContextManager> upgradeContext;
    Engine::Ref<EnergyEffect> energyEffectTemplate;
    Engine::Ref<Engine::UiImage> background;
    Engine::Ref<Engine::UiImage> timerDisplay;
    Engine::Ref<Engine::UiImage> warningDisplay;
    Engine::Ref<Engine::UiImage> levelUpDisplay;
    Engine::Ref<Ostrello::IPoints> energyScore;
    Engine::Vector2 smallSize{70, 70};  // nodes of upgrades with an entity parent
    Engine::Ref<UpgradeGraphDisplay> upgradeGraphDisplay;
    bool dragging = false;

protected:
    void OnFrame() override;

private:
    /// Moves by the pointer's movement, in the node's own units.
    void Follow(const Engine::PointerEventData& event);

    bool clickable_ = true;
    Engine::Ref<Engine::Selectable> selectable_;
    Engine::Signal<int>::Id energySubscription_ = 0;
};
