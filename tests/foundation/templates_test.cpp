/*
 * Loads small YAML assets into a content library, registers the keys among them and follows what
 * happens to scene objects that refer to them. Tags alter a template when a TagRunner or RunTags
 * applies them, identifications list themselves under their entity while enabled, and context
 * identifications take their key from a context's change event. The filter case judges such
 * identifications by the ancestry of their entities. Order matters: types are registered before
 * content is loaded, keys before they are looked up, and several objects are built inactive so
 * that enabling comes after their references are set.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "foundation/application/initializable.h"
#include "foundation/content/asset_manager.h"
#include "foundation/contexts/context_basic.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/entity_filter.h"
#include "foundation/entities/identification.h"
#include "foundation/foundation_fixture.h"
#include "foundation/templates/tag.h"
#include "foundation/templates/tag_runner.h"
#include "foundation/templates/template_connection.h"
#include "foundation/values/value_errors.h"

namespace Samples {

// Marks the objects it runs on, and complains about those without a transform-like marker.
class Stamp : public Ostrello::Tag {
public:
    static void Describe(Engine::TypeBuilder<Stamp>& type) { type.Field("mark", &Stamp::mark); }
    // The name changes before the lookup, so an object without an IInitializable still gets its
    // mark; the lookup then logs the error that the first test expects.
    void Run(Ostrello::TemplateConnection&, Engine::SceneObject& object) override {
        object.name += mark;
        Ostrello::IInitializable* receiver = nullptr;
        GetComponent(object, receiver);
    }
    std::string mark = "!";
};

class Counted : public Engine::Component, public Ostrello::IInitializable {
public:
    bool Initialized() const override { return count > 0; }
    // Counts calls rather than setting a flag, so a double subscription would show as 2.
    void Initialize() override { ++count; }
    int count = 0;
};

}  // namespace Samples

namespace {

using Ostrello::ContextBasic;
using Ostrello::Entity;
using Ostrello::Identification;
using Ostrello::Key;
using Level = Engine::Log::Level;

class TemplateTest : public Testing::FoundationTest {
protected:
    TemplateTest() {
        Engine::TypeRegistry::Add<Samples::Stamp, Ostrello::Tag>("Stamp");
        Engine::TypeRegistry::Add<Samples::Counted, Engine::Component>("Counted");
    }
    void Load(const Engine::ContentFiles& files) {
        library_.Load(files);
        ASSERT_EQ(library_.ErrorCount(), 0);
        std::vector<Engine::Ref<Engine::Asset>> assets;
        std::vector<Engine::Object*> keys;
        for (Engine::Asset* asset : library_.All<Engine::Asset>()) {
            assets.emplace_back(asset);
            // Keys go in a list of their own: every asset is added to the manager, but
            // InitializeKeys gets just those that are a Key, such as an Entity.
            if (auto* key = dynamic_cast<Key*>(asset)) keys.push_back(key);
        }
        Ostrello::AssetManager::AddAssets(assets);
        Key::InitializeKeys(keys);
    }
    template <class T>
    T& Get(const std::string& path) {
        return *library_.Get<T>(path);
    }
    Engine::ContentLibrary library_;
};

TEST_F(TemplateTest, TagsDressTheTemplateOnceKeysAreReady) {
    Load({
        {"templates/fox.yaml", "name: Fox"},
        {"assets/loud.yaml", "Stamp: {mark: '!'}"},
        {"assets/quiet.yaml", "Stamp: {mark: '?', enabled: false}"},
        {"assets/fox.yaml",
         "TemplateConnection: {id: 1, template: templates/fox, tags: [assets/loud, assets/quiet]}"},
    });
    auto& fox = Get<Ostrello::TemplateConnection>("assets/fox");
    ASSERT_NE(fox.Template(), nullptr);
    // The lookup by id already works after Load, before InitializeAll makes the keys ready for
    // tags.
    EXPECT_EQ(Ostrello::TemplateConnection::GetTemplate(1), fox.Template());

    Engine::SceneObject& early = Create("Early");
    early.AddComponent<Ostrello::TagRunner>();  // before the keys are ready: waits
    EXPECT_EQ(fox.Template()->name, "Fox");
    Key::InitializeAll();
    // Just the enabled tag marks the template: quiet, with its '?', is off.
    EXPECT_EQ(fox.Template()->name, "Fox!");
    EXPECT_TRUE(log_.Contains(Level::Info, "Applying tags to Fox"));
    EXPECT_TRUE(log_.Contains(Level::Error,
                              "Trying to apply tag of type Stamp but it does not contain a component of type "
                              "IInitializable"));
    Create("Late").AddComponent<Ostrello::TagRunner>();  // after: at once
    EXPECT_EQ(fox.Template()->name, "Fox!!");

    // A disabled tag does nothing even when it is run directly.
    Get<Samples::Stamp>("assets/quiet").RunTag(fox, early);
    EXPECT_EQ(early.name, "Early");
    Samples::Stamp& loud = Get<Samples::Stamp>("assets/loud");
    loud.Initialize(&fox);
    EXPECT_EQ(loud.name, "Stamp");
    EXPECT_EQ(loud.owner.Get(), &fox);
    // With loud removed, RunTags leaves the name at Fox!!; once it is back, the next run adds the
    // third mark.
    fox.RemoveTag(&loud);
    fox.RunTags();
    EXPECT_EQ(fox.Template()->name, "Fox!!");
    fox.AddTag(&loud);
    fox.RunTags();
    EXPECT_EQ(fox.Template()->name, "Fox!!!");

    EXPECT_THROW(Ostrello::TemplateConnection::GetTemplate(99), std::out_of_range);
    Key plain;
    plain.id = 2;
    // Id 2 is found but belongs to a plain Key, which has no template; an unknown id such as 99
    // gives out_of_range instead.
    Key::InitializeKeys(std::vector<Engine::Object*>{&plain});
    EXPECT_THROW(Ostrello::TemplateConnection::GetTemplate(2), Ostrello::InvalidConversionError);
}

TEST_F(TemplateTest, AnIdentificationIsRegisteredOnceWhileEnabled) {
    Load({{"assets/oak.yaml", "Entity: {id: 1}"}, {"assets/elm.yaml", "Entity: {id: 2}"}});
    Entity& oak = Get<Entity>("assets/oak");
    Entity& elm = Get<Entity>("assets/elm");
    Engine::SceneObject& tree = Create("Tree");
    // Inactive while the entity is assigned, so the first enabling already finds oak.
    tree.SetActive(false);
    auto& id = tree.AddComponent<Identification>();
    id.entity = &oak;
    tree.SetActive(true);
    tree.SetActive(false);
    tree.SetActive(true);
    // Each enabling adds the entity's name again, two in all, while the registration checked below
    // stays single.
    EXPECT_EQ(tree.name, "Tree oak oak");
    EXPECT_EQ(id.CachedTransform(), &tree.GetTransform());
    EXPECT_EQ(Entity::FindEnityObjects(oak), std::vector<Engine::Object*>{&id});

    // SetKey followed by Register moves the identification: it leaves oak's list and joins elm's.
    id.SetKey(&elm);
    id.Register();
    EXPECT_TRUE(Entity::FindEnityObjects(oak).empty());
    EXPECT_EQ(Entity::FindEnityObjects(elm), std::vector<Engine::Object*>{&id});
    tree.SetActive(false);
    EXPECT_TRUE(Entity::FindEnityObjects(elm).empty());
    tree.SetActive(true);
    world_->DestroyImmediate(tree);
    EXPECT_TRUE(Entity::FindEnityObjects(elm).empty());
}

TEST_F(TemplateTest, AContextIdentificationFollowsItsContextOncePerChange) {
    Load({{"assets/oak.yaml", "Entity: {id: 1}"}, {"assets/context.yaml", "ContextBasic: {}"}});
    Entity& oak = Get<Entity>("assets/oak");
    auto& context = Get<ContextBasic>("assets/context");
    Engine::SceneObject& panel = Create("Panel");
    // Kept inactive until the context is assigned, because the identification looks at it on being
    // enabled.
    panel.SetActive(false);
    Engine::SceneObject& child = Create("Child");
    child.SetParent(&panel);
    // Sits on a child, so the context change has to reach receivers below the panel.
    auto& counted = child.AddComponent<Samples::Counted>();
    auto& id = panel.AddComponent<Ostrello::ContextIdentification>();
    id.useEntityName = false;
    id.contextObject = &context;
    panel.SetActive(true);
    EXPECT_EQ(id.Key(), nullptr);  // an empty context changes nothing
    EXPECT_EQ(counted.count, 0);

    panel.SetActive(false);
    panel.SetActive(true);  // enabled again: still one subscription
    context.Set(Ostrello::Boxed::Box(&oak));
    EXPECT_EQ(id.Key(), &oak);
    EXPECT_EQ(counted.count, 1);
    EXPECT_EQ(Entity::FindEnityObjects(oak), std::vector<Engine::Object*>{&id});
    // A context that is no entity empties the key; the receivers are still initialised.
    context.Set(std::any(3));
    EXPECT_EQ(id.Key(), nullptr);
    EXPECT_EQ(counted.count, 2);
    // Destroying the panel ends its subscription, so the Set that follows has no listener and
    // Count is 0.
    world_->DestroyImmediate(panel);
    context.Set(Ostrello::Boxed::Box(&oak));
    EXPECT_EQ(context.onContextChanged().Count(), 0u);

    // A context object without the interface is reported and cleared.
    Engine::SceneObject& other = Create("Other");
    other.SetActive(false);
    auto& wrong = other.AddComponent<Ostrello::ContextIdentification>();
    // oak is an Entity and no context; enabling the object logs the failed conversion and clears
    // the reference.
    wrong.contextObject = &oak;
    other.SetActive(true);
    EXPECT_FALSE(wrong.contextObject);
    EXPECT_TRUE(log_.Contains(Level::Error, "Cannot convertoak to Ostrello.IContextManager"));
}

TEST_F(TemplateTest, ContextBasicFallsBackToItsDefault) {
    Load({{"assets/context.yaml", "ContextBasic: {defaultContext: {int: 3}}"},
          {"assets/oak.yaml", "Entity: {id: 1}"}});
    auto& context = Get<ContextBasic>("assets/context");
    int changes = 0;
    context.onContextChanged().Subscribe(nullptr, [&] { ++changes; });
    EXPECT_EQ(std::any_cast<int>(context.Context()), 3);
    EXPECT_TRUE(context.IsInContext(3));
    EXPECT_FALSE(context.IsInContext(std::any()));
    EXPECT_EQ(context.GetContext<Entity>(), nullptr);
    context.SetObject(&Get<Entity>("assets/oak"));
    EXPECT_EQ(context.GetContext<Entity>(), &Get<Entity>("assets/oak"));
    // An Entity is also a Key, so either type finds the same object.
    EXPECT_EQ(context.GetContext<Key>(), &Get<Entity>("assets/oak"));
    // SetObject and SetContext together have raised one change by now; Clear raises the second and
    // brings back the default 3.
    context.SetContext(std::any(5));
    EXPECT_EQ(changes, 1);
    context.Clear();
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(context.IsInContext(3));
}

TEST_F(TemplateTest, AnEntityFilterPassesDescendantsOfItsInterests) {
    // fox descends from family, the one interest, while rock has no parent.
    Load({{"assets/family.yaml", "Entity: {id: 1}"},
          {"assets/fox.yaml", "Entity: {id: 2, parent: assets/family}"},
          {"assets/rock.yaml", "Entity: {id: 3}"},
          {"assets/filter.yaml", "EntityFilter: {interests: [assets/family]}"}});
    auto& filter = Get<Ostrello::EntityFilter>("assets/filter");
    Engine::SceneObject& self = Create("Self");
    Engine::SceneObject& other = Create("Other");
    auto& fox = other.AddComponent<Identification>();
    fox.entity = &Get<Entity>("assets/fox");
    auto& own = self.AddComponent<Identification>();
    own.entity = &Get<Entity>("assets/fox");
    EXPECT_TRUE(filter.CheckFilter(&fox));
    EXPECT_TRUE(filter.CheckFilter(&fox, &self));
    // The same entity fails here because own sits on self, the object passed as the one to leave
    // out.
    EXPECT_FALSE(filter.CheckFilter(&own, &self));
    EXPECT_FALSE(filter.CheckFilter(&Get<Entity>("assets/rock")));
    EXPECT_FALSE(filter.CheckFilter(static_cast<Entity*>(nullptr)));
    // An empty list passes, but a list with one failing entry, own, fails as a whole.
    EXPECT_TRUE(filter.CheckFilter(std::vector<Identification*>{}, &self));
    EXPECT_FALSE(filter.CheckFilter(std::vector<Identification*>{&fox, &own}, &self));
    // Without interests there is nothing to descend from, so fox no longer passes.
    filter.interests.clear();
    EXPECT_FALSE(filter.CheckFilter(&fox));
}

}  // namespace
