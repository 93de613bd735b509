#pragma once

#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "services/entities/entity_display_controller.h"

namespace Engine {
class Button;
class SceneObject;
class Sprite;
class Text;
class Toggle;
class Transform;
class UiImage;
}  // namespace Engine
namespace Ostrello {
class ContextManager;
class GlobalEvent;
class IPoints;
}  // namespace Ostrello
class TreeUpgrade;

/// One row of the upgrade info panel: a nutrient's (or energy's) icon, an amount, and a mark while
/// the upgrade is short of that nutrient.
class UpgradeProductionDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UpgradeProductionDisplay>& type);

    void Initialize(Engine::Sprite* shownIcon, const std::string& shownText, bool withWarning);

    Engine::Ref<Engine::UiImage> icon;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::UiImage> warningIcon;
};

/// The info panel of the upgrade in the upgrade context: its level and price, what one run takes
/// and makes, what it holds, the button that buys it or raises its level, and the switch of an
/// owned upgrade that has production parents.
class UpgradeNodeInfoDisplay : public Ostrello::EntityDisplayController {
public:
    static void Describe(Engine::TypeBuilder<UpgradeNodeInfoDisplay>& type);

    /// Shows the upgrade the context now holds; a context without one changes nothing.
    void ShowUpgrade();
    void UpdateNodeInfo();
    void UpdateOutputInfo();
    void UpdateHoldingInfo();
    /// Buys the shown upgrade, or raises its level (ten levels while left Shift is held), as far as
    /// the energy goes.
    void TryPurchaseLevelUp();
    void OnToggle(bool enable);
    /// Hides, then raises `onDisplayHiddenEvent`.
    void Hide() override;

    Engine::Ref<Ostrello::ContextManager> upgradeContext;
    Engine::Ref<Engine::Toggle> enableNodeToggle;
    Engine::Ref<Ostrello::IPoints> energyScore;
    Engine::Ref<Engine::Sprite> energySprite;  // where a product becomes energy
    std::string levelPrefix = "LV.";
    Engine::Ref<Engine::UiImage> background;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> levelUpHeader;
    Engine::Ref<Engine::Text> levelCostText;
    Engine::Ref<Engine::Button> levelUpButton;
    Engine::Ref<Engine::Transform> informationContainer;
    Engine::Ref<Engine::Transform> resourcesContainer;
    Engine::Ref<Engine::SceneObject> informationArrow;  // between the inputs and the outputs
    Engine::Ref<UpgradeProductionDisplay> productionDisplayTemplate;
    Engine::Ref<Ostrello::GlobalEvent> onDisplayHiddenEvent;
    Engine::Ref<TreeUpgrade> upgrade;
    bool upgradePurchased = false;  // the upgrade is a tree's own, not the asset

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    /// `Cost` for an upgrade to buy, `LevelUpCost` for an owned one.
    int ShownPrice();
    UpgradeProductionDisplay* AddRow(Engine::Transform& container, Engine::Sprite* icon, int amount,
                                     bool withWarning);
};
