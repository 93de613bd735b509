/*
 * Checks what displays show when they are handed an entity: text, images, prices, bars, buttons
 * and highlights. `Display` prepares each one on an inactive object, and `ShowEntityInfo` then
 * gives it an entity, often a second one to prove that nothing of the first remains. The context
 * tests go one step further: a change in a shared `ContextManager` reaches highlights and panels
 * without a call to them. The three entities form a small tree, with `trees_` as the parent and
 * kind of `oak_`, unlocked, and `elm_`, locked.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/contexts/context_manager.h"
#include "foundation/entities/entity.h"
#include "foundation/keys/key.h"
#include "services/entities/entity_buttons.h"
#include "services/entities/entity_display.h"
#include "services/entities/entity_display_controller.h"
#include "services/entities/entity_display_populator.h"
#include "services/entities/entity_info_display.h"
#include "services/entities/entity_price_display.h"
#include "services/entities/entity_stat_display.h"
#include "services/services_fixture.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Log::Level;
using Ostrello::Entity;
using Ostrello::EntityInfoDisplay;

class EntityDisplayTest : public Testing::ServicesTest {
protected:
    EntityDisplayTest() {
        trees_.name = "trees";
        trees_.id = 10;
        // Put on the parent alone, so that a child showing this colour must have looked it up
        // there.
        trees_.SetData("tint", Color{0, 0, 1, 1});
        oak_.name = "oak";
        oak_.id = 11;
        oak_.parent = &trees_;
        oak_.description = "A tall tree.";
        elm_.name = "elm";
        elm_.id = 12;
        elm_.parent = &trees_;
        elm_.unlockedByDefault = false;
        Ostrello::Key::InitializeKeys(std::vector<Engine::Object*>{&trees_, &oak_, &elm_});
    }

    /// A display of class T on a new object, its settings in place when it is created.
    template <class T>
    T& Display(const std::function<void(T&, SceneObject&)>& setup = {}) {
        SceneObject& object = Create("Display");
        object.SetActive(false);
        // The display is added before the text, image or button that the setup puts beside it, so
        // it cannot find them until the object is activated. Without a setup the display is added
        // two lines below.
        if (setup) setup(object.AddComponent<T>(), object);
        T* display = object.GetComponent<T>();
        if (!display) display = &object.AddComponent<T>();
        object.SetActive(true);
        return *display;
    }

    Entity trees_, oak_, elm_;
};

TEST_F(EntityDisplayTest, UnlockDisplaysFollowTheEntityAndTheirInverse) {
    struct Case {
        Entity* entity;
        bool inverse;
        bool shown;
    };
    // An entity's display is shown when being unlocked differs from `inverse`: unlocked and not
    // inverted, or locked and inverted.
    const Case cases[] = {
        {&oak_, false, true}, {&oak_, true, false}, {&elm_, false, false}, {&elm_, true, true}};
    for (const Case& each : cases) {
        auto& active = Display<Ostrello::EntityButton>([&](Ostrello::EntityButton& b, SceneObject&) {
            // In this mode the whole object is switched off. The button further down keeps its
            // default mode, which leaves the object alone and changes whether it can be pressed.
            b.reactionToUnlockedMode = Ostrello::EntityButton::DisableMode::Active;
            b.inverse = each.inverse;
        });
        active.ShowEntityInfo(each.entity);
        EXPECT_EQ(active.GetSceneObject().ActiveSelf(), each.shown) << each.entity->name << each.inverse;
        // The entity is remembered even when showing it has just deactivated the object.
        EXPECT_EQ(active.Key(), each.entity);

        auto& interactable = Display<Ostrello::EntityButton>([&](Ostrello::EntityButton& b, SceneObject& o) {
            o.AddComponent<Engine::Button>();
            b.inverse = each.inverse;
        });
        interactable.ShowEntityInfo(each.entity);
        EXPECT_EQ(interactable.OurButton()->Interactable(), each.shown) << each.entity->name << each.inverse;

        auto& enable = Display<Ostrello::EntityEnableDisplay>(
            [&](Ostrello::EntityEnableDisplay& d, SceneObject&) { d.inverse = each.inverse; });
        enable.ShowEntityInfo(each.entity);
        EXPECT_EQ(enable.GetSceneObject().ActiveSelf(), each.shown) << each.entity->name << each.inverse;
    }
}

TEST_F(EntityDisplayTest, AnInfoDisplayShowsTheChosenFieldOnItsTextOrImage) {
    Engine::Sprite leaf;
    leaf.name = "leaf";
    oak_.SetData("size", 3);
    oak_.SetData("look", Color{1, 0, 0, 1});
    oak_.SetData("icon", Ostrello::Boxed::Box(&leaf));
    oak_.SetData("tall", true);
    using Type = EntityInfoDisplay::DisplayType;
    struct Case {
        Type type;
        std::string key;
        std::string text;
    };
    // The type is the name of the parent. A number is written as text, a sprite by its name, and a
    // key without data empties the text.
    const Case texts[] = {
        {Type::Name, "", "oak"},      {Type::Description, "", "A tall tree."},
        {Type::Type, "", "trees"},    {Type::Value, "size", "3"},
        {Type::Value, "missing", ""}, {Type::Value, "icon", "leaf"},
    };
    for (const Case& each : texts) {
        auto& display = Display<EntityInfoDisplay>([&](EntityInfoDisplay& d, SceneObject& o) {
            // A starting text that no case expects tells a text that was emptied from one that was
            // not touched.
            o.AddComponent<Engine::Text>().text = "unchanged";
            d.type = each.type;
            d.displayKey = each.key;
        });
        display.ShowEntityInfo(&oak_);
        EXPECT_EQ(display.displayText->text, each.text) << each.key;
    }

    auto& parentless = Display<EntityInfoDisplay>([](EntityInfoDisplay& d, SceneObject& o) {
        o.AddComponent<Engine::Text>().text = "unchanged";
        d.type = Type::Type;
    });
    parentless.ShowEntityInfo(&trees_);
    // Without a parent there is no type to show, and the text is left alone, unlike a missing
    // value, which empties it.
    EXPECT_EQ(parentless.displayText->text, "unchanged");

    auto imageDisplay = [&](Type type, const std::string& key) -> EntityInfoDisplay& {
        return Display<EntityInfoDisplay>([&](EntityInfoDisplay& d, SceneObject& o) {
            // The alpha of 0.5 shows how a colour is applied: replacing it gives the data's alpha
            // of 1, multiplying keeps 0.5.
            o.AddComponent<Engine::UiImage>().color = Color{1, 1, 1, 0.5f};
            d.type = type;
            d.displayKey = key;
        });
    };
    EntityInfoDisplay& icon = imageDisplay(Type::Value, "icon");
    icon.ShowEntityInfo(&oak_);
    EXPECT_EQ(icon.displayImage->sprite.Get(), &leaf);
    EntityInfoDisplay& recoloured = imageDisplay(Type::Value, "look");
    recoloured.ShowEntityInfo(&oak_);
    // As a plain value the colour replaces the image's own, alpha included.
    EXPECT_EQ(recoloured.displayImage->color, (Color{1, 0, 0, 1}));
    EntityInfoDisplay& tinted = imageDisplay(Type::Color, "tint");  // from the parent, times the own colour
    tinted.ShowEntityInfo(&oak_);
    EXPECT_EQ(tinted.displayImage->color, (Color{0, 0, 1, 0.5f}));
    // No entity in the chain has this key. The colour then counts as white, and multiplying by
    // white leaves the image as it was.
    EntityInfoDisplay& white = imageDisplay(Type::Color, "none");
    white.ShowEntityInfo(&oak_);
    EXPECT_EQ(white.displayImage->color, (Color{1, 1, 1, 0.5f}));

    EntityInfoDisplay& flag = imageDisplay(Type::Enable, "tall");
    // `elm_` has no such data, which counts as false. The display must still answer the next call
    // while its object is inactive, or it could not come back.
    flag.ShowEntityInfo(&elm_);
    EXPECT_FALSE(flag.GetSceneObject().ActiveSelf());
    flag.ShowEntityInfo(&oak_);
    EXPECT_TRUE(flag.GetSceneObject().ActiveSelf());

    // Not a type the display can handle: it logs an error and does not throw.
    EntityInfoDisplay& broken = imageDisplay(static_cast<Type>(9), "");
    broken.ShowEntityInfo(&oak_);
    EXPECT_TRUE(log_.Contains(Level::Error, "Display is trying to display entity info but failed"));
    broken.ShowEntityInfo(nullptr);  // a compendium entry without an entity shows nothing
    // A null entity also replaces the one shown before, so `oak_` is not kept as the key.
    EXPECT_EQ(broken.Key(), nullptr);
}

TEST_F(EntityDisplayTest, APriceShowsAsCurrencyWithItsDefault) {
    auto& price = Display<Ostrello::EntityPriceDisplay>(
        [](Ostrello::EntityPriceDisplay&, SceneObject& o) { o.AddComponent<Engine::Text>(); });
    price.ShowEntityInfo(&oak_);
    // `oak_` has no price data, so the default appears; the second price shows that two decimals
    // are written even for 12.5.
    EXPECT_EQ(price.displayText->text, "$0.99");
    elm_.SetData("Price", 12.5f);
    price.ShowEntityInfo(&elm_);
    EXPECT_EQ(price.displayText->text, "$12.50");
}

class StatDisplayTest : public EntityDisplayTest {
protected:
    // Builds a stat with its bar and its number on separate children, both assigned by hand.
    // `animate` decides whether the bar jumps to its value or climbs to it.
    Ostrello::EntityStatDisplay& Stat(bool animate) {
        return Display<Ostrello::EntityStatDisplay>([&](Ostrello::EntityStatDisplay& d, SceneObject& o) {
            d.key = "height";
            d.animate = animate;
            d.scale = &o.CreateChild("Bar").AddComponent<Engine::UiImage>();
            d.valueDisplay = &o.CreateChild("Value").AddComponent<Engine::Text>();
        });
    }
};

TEST_F(StatDisplayTest, AStatFillsItsBarWithinItsRangeAndHidesWithoutData) {
    // Beyond the range of 100 on purpose: both the bar and the number are cut, to 1 and "100".
    // This stat is a whole number and the next a fraction, and either kind must be accepted.
    oak_.SetData("height", 150);
    elm_.SetData("height", 42.5f);
    Ostrello::EntityStatDisplay& stat = Stat(false);
    stat.ShowEntityInfo(&oak_);
    EXPECT_EQ(stat.scale->fillAmount, 1);
    EXPECT_EQ(stat.valueDisplay->text, "100");
    stat.ShowEntityInfo(&elm_);
    // 42.5 of 100 fills 0.425 of the bar.
    EXPECT_FLOAT_EQ(stat.scale->fillAmount, 0.425f);
    EXPECT_EQ(stat.valueDisplay->text, "42.5");
    stat.ShowEntityInfo(&trees_);
    // `trees_` has no height, so the whole stat is hidden instead of showing an empty bar.
    EXPECT_FALSE(stat.GetSceneObject().ActiveSelf());
}

TEST_F(StatDisplayTest, AnAnimatedStatClimbsFromZeroAndStartsAgainForTheNextEntity) {
    oak_.SetData("height", 80);
    elm_.SetData("height", 40);
    Ostrello::EntityStatDisplay& stat = Stat(true);
    stat.ShowEntityInfo(&oak_);
    Step(15);
    // About half of the climb to 0.8. The tolerance covers a frame more or less.
    EXPECT_NEAR(stat.scale->fillAmount, 0.4f, 0.03);
    stat.ShowEntityInfo(&elm_);
    Step(15);
    // Half of 0.4, which proves the restart from zero: a bar that went on from where it stood
    // would already be near 0.4.
    EXPECT_NEAR(stat.scale->fillAmount, 0.2f, 0.03);
    // Past the end of the climb, so bar and number must now show the final value exactly.
    Step(20);
    EXPECT_FLOAT_EQ(stat.scale->fillAmount, 0.4f);
    EXPECT_EQ(stat.valueDisplay->text, "40");
}

class ContextDisplayTest : public EntityDisplayTest {
protected:
    // Keeps a cleared context empty, which the highlight without an entity relies on to show
    // itself.
    ContextDisplayTest() { manager_.defaultOverridesNull = false; }
    Ostrello::ContextManager manager_;
};

TEST_F(ContextDisplayTest, AHighlightShowsWhileTheContextIsItsEntityAndAButtonSetsIt) {
    auto highlight = [&](Entity* entity) -> Ostrello::EntityContextHighlight& {
        auto& display = Display<Ostrello::EntityContextHighlight>(
            [&](Ostrello::EntityContextHighlight& d, SceneObject&) { d.contextObject = &manager_; });
        display.ShowEntityInfo(entity);
        return display;
    };
    Ostrello::EntityContextHighlight& none = highlight(nullptr);
    Ostrello::EntityContextHighlight& oak = highlight(&oak_);
    // The context is empty at first, which matches the highlight that was given no entity.
    EXPECT_TRUE(none.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(oak.GetSceneObject().ActiveSelf());

    auto& button =
        Display<Ostrello::EntityContextButton>([&](Ostrello::EntityContextButton& b, SceneObject& o) {
            o.AddComponent<Engine::Button>();
            b.contextObject = &manager_;
        });
    button.ShowEntityInfo(&oak_);
    button.OurButton()->onClick.Invoke();
    EXPECT_EQ(manager_.GetContext<Entity>(), &oak_);
    // This highlight was inactive when the context changed, so it has to keep listening while
    // hidden.
    EXPECT_TRUE(oak.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(none.GetSceneObject().ActiveSelf());

    manager_.Set(Ostrello::Boxed::Object(&button.GetSceneObject()));  // an object that is no entity
    // A context that holds something other than an entity is not an empty one, so the highlight
    // without an entity must stay hidden as well.
    EXPECT_FALSE(none.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(oak.GetSceneObject().ActiveSelf());
    manager_.Set(3);  // a value, not an object at all
    EXPECT_FALSE(none.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(oak.GetSceneObject().ActiveSelf());
    manager_.Clear();
    EXPECT_TRUE(none.GetSceneObject().ActiveSelf());
}

TEST_F(ContextDisplayTest, APanelShowsItsEntityOnItsDisplaysAndAContextPanelFollowsItsContext) {
    SceneObject& panelObject = Create("Panel");
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<Ostrello::EntityContextDisplay>();
    panel.showWithAnimation = false;
    panel.hideOnCreated = false;
    panel.informationContext = &manager_;
    auto& title = panelObject.CreateChild("Title").AddComponent<EntityInfoDisplay>();
    panel.entityDisplays = {&title};
    // The text is added after the display but before the panel is activated, so the display still
    // finds it.
    Engine::Text& text = title.GetSceneObject().AddComponent<Engine::Text>();
    panelObject.SetActive(true);
    EXPECT_EQ(panel.entity.Get(), nullptr);

    manager_.Set(Ostrello::Boxed::Object(&elm_));
    EXPECT_EQ(panel.entity.Get(), &elm_);
    EXPECT_EQ(text.text, "elm");
    // An entity handed over directly replaces the one from the context, while the context itself
    // still holds `elm_`.
    panel.Initialize(&oak_);
    EXPECT_EQ(text.text, "oak");
    EXPECT_TRUE(panelObject.ActiveSelf());

    world_->Destroy(panelObject);
    // Gives the destruction a frame to run before the context changes again. Nothing is compared
    // after that: the test fails if the change still reaches the panel.
    Step();
    manager_.Set(Ostrello::Boxed::Object(&oak_));  // nothing follows a destroyed panel
}

TEST_F(EntityDisplayTest, APopulatorListsOnePanelPerEntityOfItsKindByName) {
    SceneObject& card = Template("Card");
    auto& cardPanel = card.AddComponent<Ostrello::EntityDisplayController>();
    cardPanel.showWithAnimation = false;
    cardPanel.hideOnCreated = false;
    SceneObject& list = Create("List");
    auto& populator =
        Display<Ostrello::EntityDisplayPopulator>([&](Ostrello::EntityDisplayPopulator& p, SceneObject&) {
            // The kind to list: the two entities whose parent it is get a panel, and `trees_`
            // itself does not.
            p.displaytype = &trees_;
            p.contentContainer = &list.GetTransform();
            p.displayTemplate = &cardPanel;
        });
    Ostrello::Key::InitializeAll();  // the keys become ready
    populator.Populate();
    // Lets a frame pass before the children are counted, so that panels destroyed by the second
    // filling are gone.
    Step();
    ASSERT_EQ(list.ChildCount(), 2u);
    // Sorted by name: `elm_` comes before `oak_` although it was registered after it.
    EXPECT_EQ(list.Child(0).GetComponent<Ostrello::EntityDisplayController>()->entity.Get(), &elm_);
    EXPECT_EQ(list.Child(1).GetComponent<Ostrello::EntityDisplayController>()->entity.Get(), &oak_);
    EXPECT_EQ(populator.displays.size(), 4u);
}

}  // namespace
