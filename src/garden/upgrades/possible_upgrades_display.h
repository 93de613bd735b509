#pragma once

#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"
#include "services/entities/entity_display_controller.h"
#include "services/hosted_routine.h"

namespace Engine {
class ContentSizeFitter;
class HorizontalLayoutGroup;
class SceneObject;
class Text;
class UiImage;
}  // namespace Engine
namespace Ostrello {
class ContextManager;
}  // namespace Ostrello
class TreeData;
class TreeUpgrade;

/// One entry of the list of upgrades to buy: its name and price in its colour. A press opens it in
/// the info panel; it goes once it is bought.
class UpgradeButton : public Ostrello::EntityDisplayController {
public:
    static void Describe(Engine::TypeBuilder<UpgradeButton>& type);

    /// Shows `shown`, an upgrade asset, and activates the button.
    void Initialize(Ostrello::Entity* shown) override;
    void OnClick();
    /// The button goes when its upgrade is bought.
    void CheckAvailable(TreeUpgrade& bought);
    TreeUpgrade* Upgrade() const { return upgrade.Get(); }

    Engine::Ref<Ostrello::ContextManager> upgradeContext;
    Engine::Ref<Engine::Text> costDisplay;
    Engine::Ref<Engine::UiImage> background;
    Engine::Ref<TreeUpgrade> upgrade;

protected:
    void OnCreated() override;
};

/// The scrolling row of every upgrade the played tree could buy at its level, affordable or not,
/// cheapest first. It is laid out once after each rebuild and then stays put while it scrolls.
class PossibleUpgradesDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PossibleUpgradesDisplay>& type);

    void UpdatePossibleUpgrades();
    void OnUpgradeSelected(TreeUpgrade& bought);
    /// Lays the row out: its layout runs for two frames and is then switched off again.
    void EnableLayoutGroup();

    Engine::Ref<UpgradeButton> upgradeButtonTemplate;
    Engine::Ref<Engine::SceneObject> scrollView;
    Engine::Ref<Engine::HorizontalLayoutGroup> contentLayoutGroup;  // the buttons go on its object
    Engine::Ref<Engine::ContentSizeFitter> contentSizeFitter;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    static Engine::Routine LayOutOnce(Engine::Ref<PossibleUpgradesDisplay> display);
    void SetLayout(bool enabled);

    Engine::Ref<TreeData> levelsOf_;  // the tree whose level changes rebuild the row
    Engine::Signal<>::Id levelSubscription_ = 0;
    Ostrello::HostedRoutine layout_;
};
