/*
 * Follows a selection through the context manager: how it is read, changed, announced, stored and
 * restored, and how components react to it. The manager holds boxed values in a list, which reads
 * as the default when empty, as the value itself with one item and as the whole list with several.
 * Events, the node selector and the name display are each wired to a manager by pointer and then
 * driven by Set(), Clear() or world steps. The fixture registers two entities as keys, which lets
 * a stored ID lead back to the same object.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/contexts/context_events.h"
#include "foundation/contexts/context_manager.h"
#include "foundation/contexts/context_name_display.h"
#include "foundation/contexts/node_selector.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"
#include "foundation/foundation_fixture.h"
#include "foundation/keys/key.h"

namespace {

using Ostrello::ContextManager;
using Ostrello::Entity;

class ContextTest : public Testing::FoundationTest {
protected:
    ContextTest() {
        oak_.name = "oak";
        oak_.id = 1;
        elm_.name = "elm";
        elm_.id = 2;
        // Needed for restoring a selection, which is stored by ID and looked up among the
        // registered keys.
        Ostrello::Key::InitializeKeys(std::vector<Engine::Object*>{&oak_, &elm_});
    }
    // Takes the base pointer, so entities and scene objects are all boxed in the same way.
    static std::any Box(Engine::Object* object) { return Ostrello::Boxed::Object(object); }

    Entity oak_, elm_;
};

TEST_F(ContextTest, AnEmptyManagerReadsItsDefaultAsItIsSetUp) {
    ContextManager manager;
    manager.defaultContext.SetValue(2);
    EXPECT_EQ(std::any_cast<int>(manager.Context()), 2);
    // The default is what an empty manager reads, but it is not an item, so it does not count as
    // being in the context.
    EXPECT_FALSE(manager.IsInContext(2));
    EXPECT_FALSE(manager.IsInContext(std::any()));
    EXPECT_EQ(manager.GetContext<int>(), 2);

    // Without the override an empty manager reads as nothing, even though a default is set.
    // Setting useDefaultContext brings the default back.
    manager.defaultOverridesNull = false;
    EXPECT_FALSE(manager.Context().has_value());
    EXPECT_FALSE(manager.GetContext<int>().has_value());
    manager.useDefaultContext = true;
    EXPECT_EQ(manager.GetContext<int>(), 2);

    // Several items read as the list, which is no entity.
    manager.Add(Box(&oak_));
    manager.Add(Box(&elm_));
    EXPECT_EQ(std::any_cast<std::vector<std::any>>(manager.Context()).size(), 2u);
    EXPECT_EQ(manager.GetContext<Entity>(), nullptr);
    EXPECT_TRUE(manager.IsInContext(Box(&elm_)));
}

TEST_F(ContextTest, ChangesRaiseOneEventEach) {
    ContextManager manager;
    int changes = 0;
    manager.onContextChanged().Subscribe(nullptr, [&] { ++changes; });
    manager.Set(Box(&oak_));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager.GetContext<Entity>(), &oak_);
    EXPECT_TRUE(manager.IsInContext(Box(&oak_)));
    // Toggle() adds what is absent and removes what is present. Set, two toggles and Clear make
    // four events; removing the absent oak makes none.
    manager.Toggle(Box(&elm_));
    EXPECT_EQ(manager.Items().size(), 2u);
    manager.Toggle(Box(&oak_));
    EXPECT_EQ(manager.GetContext<Entity>(), &elm_);
    manager.Remove(Box(&oak_));  // absent: nothing
    EXPECT_EQ(changes, 3);
    manager.Clear();
    EXPECT_EQ(changes, 4);
    // An untouched default is the boolean false, which an empty manager reads.
    EXPECT_TRUE(manager.Items().empty());
    EXPECT_FALSE(std::any_cast<bool>(manager.Context()));
}

TEST_F(ContextTest, TheSelectionIsStoredByKeyIdAndComesBack) {
    ContextManager manager;
    manager.name = "Selected Tree";
    manager.saveOnChange = true;
    manager.Set(Box(&oak_));
    // The store keys are a fixed prefix followed by the manager's name, so managers with the same
    // name share one stored selection.
    EXPECT_TRUE(store_->HasKey("StoredContextSelected Tree"));
    EXPECT_TRUE(store_->HasKey("StoredContextTypeSelected Tree"));
    manager.Clear();  // never stores

    // A second manager with the same name stands for the next run of the app.
    ContextManager restarted;
    restarted.name = "Selected Tree";
    restarted.Initialize();
    EXPECT_EQ(restarted.GetContext<Entity>(), &oak_);

    // Plain values travel as they are.
    manager.Set(std::string("meadow"));
    restarted.Load();
    EXPECT_EQ(restarted.GetContext<std::string>(), "meadow");

    // A manager that reads as none stores nothing; with a default, two empty lists.
    ContextManager empty;
    empty.name = "Empty";
    empty.defaultOverridesNull = false;
    empty.Save();
    EXPECT_FALSE(store_->HasKey("StoredContextEmpty"));
    empty.defaultOverridesNull = true;
    empty.defaultContext.SetValue(5);
    empty.Save();
    ContextManager reread;
    reread.name = "Empty";
    reread.Load();
    EXPECT_TRUE(reread.Items().empty());

    // Stored text that cannot be read leaves the selection empty.
    store_->SetString("StoredContextBroken", "not a stream");
    ContextManager broken;
    broken.name = "Broken";
    // Given an item first, so that the empty result proves Load() cleared it.
    broken.Set(Box(&elm_));
    broken.Load();
    EXPECT_TRUE(broken.Items().empty());
}

TEST_F(ContextTest, ContextEventsAnnounceEnteringAndLeaving) {
    ContextManager manager;
    Engine::SceneObject& watcher = Create("Watcher");
    auto& events = watcher.AddComponent<Ostrello::ContextEvents>();
    events.contextManagerObject = &manager;
    events.contextObject.SetValue(&oak_);
    events.checkOnStart = true;
    std::vector<std::string> heard;
    events.onSelected.AddListener([&] { heard.push_back("selected"); });
    events.onDeselected.AddListener([&] { heard.push_back("deselected"); });
    // The manager is still empty, so the first announcement is "deselected" although nothing was
    // ever selected.
    Step();  // started: a forced check announces the present state
    EXPECT_EQ(heard, std::vector<std::string>{"deselected"});
    manager.Set(Box(&oak_));
    // Setting the same entity again must stay silent; only a change between selected and not
    // selected is heard.
    manager.Set(Box(&oak_));
    manager.Clear();
    EXPECT_EQ(heard, (std::vector<std::string>{"deselected", "selected", "deselected"}));
    world_->DestroyImmediate(watcher);
    // The manager lives outside the scene and outlasts the component, so the component has to drop
    // its subscription when it is destroyed.
    EXPECT_EQ(manager.onContextChanged().Count(), 0u);
}

TEST_F(ContextTest, ANodeSelectorSelectsTheNodeItRestsOn) {
    ContextManager display;
    Engine::SceneObject& node = Create("Node");
    node.tag = "Node";
    node.GetTransform().SetPosition({1, 0, 0});
    node.AddComponent<Engine::SphereCollider>().SetTrigger(true);
    // Ties the scene object to elm_, the entity the selector is expected to put into the context.
    node.AddComponent<Ostrello::Identification>().entity = &elm_;

    Engine::SceneObject& picker = Create("Picker");
    // Inactive while it is put together, so the selector becomes active with its body, collider
    // and both contexts in place.
    picker.SetActive(false);
    picker.GetTransform().SetPosition({0.5f, 0, 0});
    picker.AddComponent<Engine::Rigidbody>().SetKinematic(true);
    picker.AddComponent<Engine::SphereCollider>();
    auto& selector = picker.AddComponent<Ostrello::NodeSelector>();
    selector.displayContextObject = &display;
    selector.selectionContextObject = &display;
    picker.SetActive(true);
    Step(3, 0.02);
    ASSERT_NE(selector.TargetingNode(), nullptr);
    // 23 steps of 0.02 are 0.46 seconds, short of the second a node must be rested on. The 40
    // steps after that bring the total to 1.26.
    Step(20, 0.02);
    EXPECT_EQ(display.GetContext<Entity>(), nullptr);  // not yet a second
    Step(40, 0.02);
    EXPECT_EQ(display.GetContext<Entity>(), &elm_);
    // It started at 0.5 and the node is at 1, so it was moved most of the way.
    EXPECT_GT(picker.GetTransform().Position().x, 0.9f);  // snapped towards the node
}

TEST_F(ContextTest, ANameDisplayShowsTheContextsName) {
    ContextManager manager;
    Engine::SceneObject& label = Create("Label");
    label.SetActive(false);
    auto& text = label.AddComponent<Engine::Text>();
    auto& display = label.AddComponent<Ostrello::ContextNameDisplay>();
    display.contextObject = &manager;
    label.SetActive(true);
    std::vector<std::string> heard;
    display.RegisterOnSetDisplay(
        nullptr, [&](const std::string& name) { heard.push_back(name); }, "");
    // The part in parentheses is left out of the displayed name, so this shows as "Oak".
    oak_.name = "(Tree) Oak";
    manager.Set(Box(&oak_));
    EXPECT_EQ(text.text, "Oak");
    EXPECT_EQ(display.TextValue(), "Oak");
    manager.Set(Box(&Create("Meadow")));
    EXPECT_EQ(text.text, "Meadow");
    manager.Set(std::any(3));  // a value has no name
    EXPECT_EQ(text.text, "Meadow");
    // The plain 3 caused no third call, so listeners hear only of names that are really shown.
    EXPECT_EQ(heard, (std::vector<std::string>{"Oak", "Meadow"}));

    // Has no Text component, so there is no text to return and TextValue() throws.
    Engine::SceneObject& bare = Create("Bare");
    bare.SetActive(false);
    auto& nameless = bare.AddComponent<Ostrello::ContextNameDisplay>();
    nameless.contextObject = &manager;
    bare.SetActive(true);
    EXPECT_THROW((void)nameless.TextValue(), std::logic_error);
}

}  // namespace
