#pragma once

#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Text;
class UiImage;
}  // namespace Engine
namespace Ostrello {
class GlobalEvent;
class IPoints;
}  // namespace Ostrello
class TreeUpgrade;

/// A small panel that offers the one best purchase the energy covers, new upgrade or next level,
/// for a single press. It follows every change of the energy, hides without a candidate and
/// announces each offer.
class QuickUpgradeDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QuickUpgradeDisplay>& type);

    /// Chooses the candidate and shows it, or hides the panel.
    void CheckUpgrades();
    /// Buys the candidate, or the next level of the tree's own copy of it.
    void OnClick();
    TreeUpgrade* CurrentUpgrade() const { return upgrade.Get(); }

    Engine::Ref<Ostrello::IPoints> playerEnergy;
    Engine::Ref<Engine::UiImage> icon;
    Engine::Ref<Engine::Text> header;
    Engine::Ref<Engine::Text> price;
    std::string levelPrefix = "LV.";
    Engine::Ref<Ostrello::GlobalEvent> onQuickUpgradeAvailable;
    Engine::Ref<TreeUpgrade> upgrade;
    bool busy = false;  // a press is being carried out

protected:
    void OnCreated() override;
};

/// The banner with the name of each upgrade bought, shown by its animator's "Show" state. Hidden
/// until the first purchase.
class UpgradeSelectionDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UpgradeSelectionDisplay>& type);

    void Show(TreeUpgrade& bought);

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Animator> animator;

protected:
    void OnCreated() override;
};
