/*
 * Checks that components placed below an identified object take their look and state from its
 * entity, and that unlocking, buying and announcing entities work together. `Built` puts the
 * entity on a root and the builder on a child, so the builder has to find its entity upwards. The
 * fixture registers `oak_`, unlocked, and `elm_`, locked, as keys; an entity left out of that
 * registration cannot be found again by its id. The unlock panel depends on this, as it stores ids
 * in the persistent data and looks them up when it replays them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/application/persistent_data.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"
#include "foundation/gameplay/points.h"
#include "foundation/keys/key.h"
#include "foundation/scrolling/scroll_snap.h"
#include "foundation/serialization/serialize.h"
#include "foundation/templates/template_connection.h"
#include "services/entities/entity_builder.h"
#include "services/entities/entity_buttons.h"
#include "services/entities/entity_info_display.h"
#include "services/entities/entity_template.h"
#include "services/entities/entity_unlock.h"
#include "services/services_fixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Engine::Log::Level;
using Ostrello::Entity;
using Ostrello::PersistentData::HasKey;

class EntityBuilderTest : public Testing::ServicesTest {
protected:
    EntityBuilderTest() {
        oak_.name = "oak";
        oak_.id = 7;
        elm_.name = "elm";
        elm_.id = 9;
        elm_.unlockedByDefault = false;
        // Registers both entities, so that an id such as 9 in a stored queue leads back to `elm_`.
        Ostrello::Key::InitializeKeys(std::vector<Engine::Object*>{&oak_, &elm_});
    }

    /// An object identified as `entity` with a builder of class T below it, placed as a scene
    /// places them.
    template <class T>
    T& Built(Entity* entity, const std::function<void(T&, SceneObject&)>& setup = {}) {
        // The root is inactive while the setup runs, so renderers, listeners and settings are in
        // place before activation makes the builder do its work.
        SceneObject& root = Create("Identified");
        root.SetActive(false);
        root.AddComponent<Ostrello::Identification>().entity = entity;
        SceneObject& object = root.CreateChild("Built");
        T& builder = object.AddComponent<T>();
        if (setup) setup(builder, object);
        root.SetActive(true);
        return builder;
    }

    Entity oak_, elm_;
};

TEST_F(EntityBuilderTest, BuildersApplyTheEntitysDataAndLeaveWhatItLacks) {
    Engine::Mesh trunk;
    Engine::Sprite leaf;
    Engine::AnimatorController sway;
    oak_.SetData("Mesh", Ostrello::Boxed::Box(&trunk));
    oak_.SetData("Sprite", Ostrello::Boxed::Box(&leaf));
    oak_.SetData("Animator", Ostrello::Boxed::Box(&sway));
    oak_.SetData("Scale", Vector3(2, 2, 2));

    // One builder serves a mesh filter and a skinned renderer side by side; further down it also
    // works when one of them is absent.
    auto& mesh = Built<Ostrello::EntityMesh>(&oak_, [](auto&, SceneObject& o) {
        o.AddComponent<Engine::MeshFilter>();
        o.AddComponent<Engine::SkinnedMeshRenderer>();
    });
    EXPECT_EQ(mesh.Filter()->sharedMesh.Get(), &trunk);
    EXPECT_EQ(mesh.SkinnedFilter()->sharedMesh.Get(), &trunk);
    // Both start with a mesh, so that the null found afterwards proves they were cleared and not
    // just left empty.
    auto& bare = Built<Ostrello::EntityMesh>(&elm_, [&](auto&, SceneObject& o) {
        o.AddComponent<Engine::MeshFilter>().sharedMesh = &trunk;
        o.AddComponent<Engine::SkinnedMeshRenderer>().sharedMesh = &trunk;
    });
    EXPECT_EQ(bare.Filter()->sharedMesh.Get(), nullptr) << "no mesh data clears the mesh";
    EXPECT_EQ(bare.SkinnedFilter()->sharedMesh.Get(), nullptr);
    auto& skinnedOnly = Built<Ostrello::EntityMesh>(
        &oak_, [](auto&, SceneObject& o) { o.AddComponent<Engine::SkinnedMeshRenderer>(); });
    EXPECT_EQ(skinnedOnly.Filter(), nullptr);
    EXPECT_EQ(skinnedOnly.SkinnedFilter()->sharedMesh.Get(), &trunk);

    auto& sprite = Built<Ostrello::EntitySprite>(
        &oak_, [](auto&, SceneObject& o) { o.AddComponent<Engine::SpriteRenderer>(); });
    EXPECT_EQ(sprite.GetComponent<Engine::SpriteRenderer>()->sprite.Get(), &leaf);
    auto& animator = Built<Ostrello::EntityAnimator>(
        &oak_, [](auto&, SceneObject& o) { o.AddComponent<Engine::Animator>(); });
    EXPECT_EQ(animator.Anim()->Controller().Get(), &sway);

    // The entity has a scale but no position data, so the position set here must survive while the
    // scale becomes 2.
    auto& placed = Built<Ostrello::EntityTransform>(&oak_, [](auto&, SceneObject& o) {
        o.GetTransform().SetLocalPosition({1, 2, 3});
    });
    EXPECT_EQ(placed.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(placed.GetTransform().LocalScale(), Vector3(2, 2, 2));

    int locks = 0, unlocks = 0;
    for (Entity* entity : {&oak_, &elm_}) {
        // The listeners are added in the setup because the event is raised while the builder
        // starts. The locked `elm_` gives the one lock and `oak_` the one unlock.
        auto& locker = Built<Ostrello::EntityLocker>(entity, [&](Ostrello::EntityLocker& l, SceneObject&) {
            l.onLock.AddListener([&] { ++locks; });
            l.onUnlock.AddListener([&] { ++unlocks; });
        });
        (void)locker;
    }
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(unlocks, 1);

    // A builder left to others builds nothing by itself; one without an identification fails.
    auto& waiting = Built<Ostrello::EntityTransform>(&oak_, [](Ostrello::EntityTransform& t, SceneObject&) {
        t.initializeMethod = Ostrello::InitializeMethod::None;
    });
    // Still 1 although the entity's scale is 2, as nobody has called the builder.
    EXPECT_EQ(waiting.GetTransform().LocalScale(), Vector3(1, 1, 1));
    auto& orphan = Create("Orphan").AddComponent<Ostrello::EntityTransform>();
    EXPECT_TRUE(log_.Contains(Level::Error, "has no identification above it"));
    (void)orphan;
}

TEST_F(EntityBuilderTest, ATemplateBuilderKeepsOneInstanceOfTheConnectionsOrThePrefabData) {
    SceneObject& acorn = Template("Acorn");
    SceneObject& cone = Template("Cone");
    oak_.SetData("Prefab", Ostrello::Boxed::Box(&acorn));
    Ostrello::TemplateConnection pine;
    pine.name = "pine";
    pine.SetTemplate(&cone);
    // `pine` has both a template and prefab data that name different objects, which shows that the
    // connection is preferred. `oak_` is no connection, so its prefab data is used even with
    // `useTemplateConnection` set.
    pine.SetData("Prefab", Ostrello::Boxed::Box(&acorn));

    auto& builder = Built<Ostrello::EntityTemplate>(
        &oak_, [](Ostrello::EntityTemplate& t, SceneObject&) { t.useTemplateConnection = true; });
    // Activation has built once already. After this second build there must still be a single
    // child, counted a frame later so that a destroyed instance has time to go.
    builder.Initialize();
    Step();
    ASSERT_EQ(builder.GetSceneObject().ChildCount(), 1u);
    EXPECT_EQ(builder.instance->name, "Acorn");

    auto& connected = Built<Ostrello::EntityTemplate>(
        &pine, [](Ostrello::EntityTemplate& t, SceneObject&) { t.useTemplateConnection = true; });
    EXPECT_EQ(connected.instance->name, "Cone");
}

TEST_F(EntityBuilderTest, LockMaterialsGoRoundTheRenderersAndFollowAnUnlock) {
    Engine::Material grey, greyer, green;
    auto& materials =
        Built<Ostrello::EntityLockMaterials>(&elm_, [&](Ostrello::EntityLockMaterials& m, SceneObject& o) {
            // Nothing assigns `renderers`: the builder collects the three parts from its children.
            for (int i = 0; i < 3; ++i) o.CreateChild("Part").AddComponent<Engine::MeshRenderer>();
            m.lockMaterials = {&grey, &greyer};
            m.unlockMaterials = {&green};
        });
    ASSERT_EQ(materials.renderers.size(), 3u);
    EXPECT_EQ(materials.renderers[0]->sharedMaterial.Get(), &grey);
    EXPECT_EQ(materials.renderers[1]->sharedMaterial.Get(), &greyer);
    // Materials repeat when there are fewer of them than renderers: index 2 modulo 2 materials is
    // 0, the first grey.
    EXPECT_EQ(materials.renderers[2]->sharedMaterial.Get(), &grey);

    oak_.Unlock();  // another entity: nothing changes
    EXPECT_EQ(materials.renderers[0]->sharedMaterial.Get(), &grey);
    // The builder is not called again; it hears of the unlock and changes its materials itself.
    elm_.Unlock();
    for (const auto& renderer : materials.renderers) EXPECT_EQ(renderer->sharedMaterial.Get(), &green);

    // With an empty list there is nothing to repeat over the renderers, so the builder reports an
    // error.
    materials.unlockMaterials.clear();
    materials.Initialize();
    EXPECT_TRUE(log_.Contains(Level::Error, "no unlock materials"));
}

TEST_F(EntityBuilderTest, APurchasePaysTheCostWhenThereAreEnoughPoints) {
    Ostrello::Points coins;
    coins.SetPoints(50);
    // Makes a fresh button for each purchase and returns which of its two events the click raised.
    // The entity is handed over after activation, just before the click.
    auto purchase = [&](Entity& entity, int cost) {
        entity.SetData("Cost", cost);
        SceneObject& object = Create("Buy");
        object.SetActive(false);
        object.AddComponent<Engine::Button>();
        auto& button = object.AddComponent<Ostrello::EntityUnlockButton>();
        button.currencyObject = &coins;
        std::vector<std::string> outcome;
        button.onSuccess.AddListener([&] { outcome.emplace_back("success"); });
        button.onFail.AddListener([&] { outcome.emplace_back("fail"); });
        object.SetActive(true);
        button.ShowEntityInfo(&entity);
        object.GetComponent<Engine::Button>()->onClick.Invoke();
        return outcome;
    };
    // 60 is more than the 50 held: no unlock, and the points stay as they were.
    EXPECT_EQ(purchase(elm_, 60), std::vector<std::string>{"fail"});
    EXPECT_FALSE(elm_.IsUnlocked());
    EXPECT_EQ(coins.Value(), 50);
    // A cost equal to the balance is enough and leaves exactly 0.
    EXPECT_EQ(purchase(elm_, 50), std::vector<std::string>{"success"});
    EXPECT_TRUE(elm_.IsUnlocked());
    EXPECT_EQ(coins.Value(), 0);
    coins.SetPoints(10);
    EXPECT_EQ(purchase(oak_, 10), std::vector<std::string>{"success"});  // unlocked already: paid again
    EXPECT_EQ(coins.Value(), 0);
}

TEST_F(EntityBuilderTest, TheCounterShowsTheUnlockedButtonsOfTheCurrentPage) {
    SceneObject& snapObject = Create("Snap");
    snapObject.AddComponent<Engine::RectTransform>();
    auto& snap = snapObject.AddComponent<Ostrello::ScrollSnap>();
    SceneObject& pages = snapObject.CreateChild("Pages");
    snap.content = &pages.AddComponent<Engine::RectTransform>();
    for (int page = 0; page < 2; ++page) {
        SceneObject& view = pages.CreateChild("Page");
        view.AddComponent<Engine::RectTransform>();
        auto& scroll = view.AddComponent<Engine::ScrollRect>();
        SceneObject& list = view.CreateChild("List");
        scroll.content = &list.AddComponent<Engine::RectTransform>();
        // The first page gets 12 entries, of which 0 to 2 show the unlocked `oak_`, which makes
        // "3/12". The second page gets none.
        for (int i = 0; page == 0 && i < 12; ++i) {
            auto& button = list.CreateChild("Entry").AddComponent<Ostrello::EntityButton>();
            button.ShowEntityInfo(i < 3 ? &oak_ : &elm_);
        }
        // A child without a button must not be counted: the first list has 13 children but the
        // total stays 12.
        list.CreateChild("Heading");
    }
    SceneObject& label = Create("Count");
    label.SetActive(false);
    auto& text = label.AddComponent<Engine::Text>();
    label.AddComponent<Ostrello::EntityUnlockCounter>().scrollSnap = &snap;
    // Activated after the pages are filled, since the counter writes its text at this point
    // without waiting for a page change.
    label.SetActive(true);
    EXPECT_EQ(text.text, "3/12");
    // Raises the event by hand with the second page's index. A page without buttons gives an empty
    // text and not "0/0".
    snap.onIndexChanged.Invoke(1);
    EXPECT_EQ(text.text, "");
}

class UnlockDisplayTest : public EntityBuilderTest {
protected:
    // Builds a panel with animation off, so that what it shows can be read at once. The id of
    // `kind_` must be set before this call, because it becomes part of the key of the stored
    // queue, as in "UnlockLater3". With `showAtOnce` false, unlocks go to that queue.
    Ostrello::EntityUnlockDisplay& Panel(bool showAtOnce) {
        SceneObject& object = Create("Unlocked");
        object.SetActive(false);
        auto& panel = object.AddComponent<Ostrello::EntityUnlockDisplay>();
        panel.showWithAnimation = false;
        panel.hideOnCreated = false;
        panel.showOnEntityUnlock = showAtOnce;
        panel.type = &kind_;
        title_ = &object.CreateChild("Title").AddComponent<Ostrello::EntityInfoDisplay>();
        title_->GetSceneObject().AddComponent<Engine::Text>();
        object.SetActive(true);
        return panel;
    }
    // Reads the title of the panel made last, so `Panel` has to be called first.
    std::string Shown() const { return title_->displayText->text; }

    Entity kind_;
    Ostrello::EntityInfoDisplay* title_ = nullptr;
};

TEST_F(UnlockDisplayTest, UnlocksAreQueuedAndReplayedOnePanelAtATime) {
    kind_.id = 3;
    Entity fir;
    fir.name = "fir";
    fir.id = 11;
    fir.unlockedByDefault = false;
    Ostrello::EntityUnlockDisplay& panel = Panel(false);
    elm_.Unlock();
    fir.Unlock();  // not registered: skipped when replayed
    // Locked first because `oak_` starts unlocked; this makes the next line a real change.
    oak_.Lock();
    oak_.Unlock();
    ASSERT_TRUE(HasKey("UnlockLater3"));
    const std::any stored = Ostrello::Serialization::Serialize::DeserializeObject(
        Ostrello::PersistentData::GetString("UnlockLater3"), typeid(std::vector<std::int32_t>));
    // The queue holds the ids in the order of unlocking, including that of the unregistered `fir`,
    // which is dropped at replay and not here.
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(stored), (std::vector<std::int32_t>{9, 11, 7}));

    panel.GetSceneObject().SetActive(false);
    // Takes over the whole queue, which removes the key, and shows the first entity although the
    // panel was hidden.
    panel.CheckUnlockedEntities();
    EXPECT_FALSE(HasKey("UnlockLater3"));
    EXPECT_EQ(Shown(), "elm");
    // Frames alone do not move the queue on: the next entity waits until the panel is hidden.
    Step(3);
    EXPECT_EQ(Shown(), "elm");
    panel.GetSceneObject().SetActive(false);
    Step(2);
    // Hiding the panel brings up the next entity. Id 11 leads to no registered key, so `oak_`
    // follows `elm_` directly and the panel is active again.
    EXPECT_EQ(Shown(), "oak");
    EXPECT_TRUE(panel.GetSceneObject().ActiveSelf());
}

TEST_F(UnlockDisplayTest, AnUnreadableQueueCountsAsEmptyAndAnImmediatePanelShowsAtOnce) {
    kind_.id = 4;
    Ostrello::PersistentData::SetString("UnlockLater4", "not a record");
    Ostrello::EntityUnlockDisplay& panel = Panel(true);
    // Adding to the queue means reading it first. The unreadable text is reported under its key
    // and replaced by a queue that holds just `oak_`, so one bad record does not block later
    // unlocks.
    panel.UnlockLater(&oak_);
    EXPECT_TRUE(log_.Contains(Level::Error, "UnlockLater4"));
    panel.CheckUnlockedEntities();
    EXPECT_EQ(Shown(), "oak");

    // With `showOnEntityUnlock` set, an unlock replaces what the open panel shows, without waiting
    // for it to be hidden.
    elm_.Unlock();
    EXPECT_EQ(Shown(), "elm");
}

}  // namespace
