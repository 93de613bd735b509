/*
 * Checks when an Initializer passes initialisation on to its receivers, which ones it skips, and
 * how it copes with loops. Receivers come from an explicit list or from a search of the hierarchy.
 * Objects are kept inactive while being set up, because activating them is what sets off the run.
 */
#include <gtest/gtest.h>

#include "foundation/application/initializer.h"
#include "foundation/foundation_fixture.h"
#include "foundation/keys/key.h"

namespace Samples {

// Initialize only counts and never sets done, so a receiver keeps accepting calls until a test
// marks it as ready itself.
class Receiver : public Engine::Component, public Ostrello::IInitializable {
public:
    bool Initialized() const override { return done; }
    void Initialize() override { ++count; }
    bool done = false;
    int count = 0;
};

}  // namespace Samples

namespace {

using Ostrello::InitializeMethod;
using Ostrello::Initializer;

class InitializerTest : public Testing::FoundationTest {
protected:
    // Runs before each test body, as the framework builds a new fixture for every test.
    InitializerTest() { Engine::TypeRegistry::Add<Samples::Receiver, Engine::Component>("Receiver"); }
};

TEST_F(InitializerTest, ListedReceiversAreInitialisedAtTheChosenMoment) {
    Engine::SceneObject& a = Create("A");
    Engine::SceneObject& b = Create("B");
    auto& first = a.AddComponent<Samples::Receiver>();
    auto& ready = b.AddComponent<Samples::Receiver>();
    ready.done = true;
    Ostrello::Key plain;
    plain.name = "Plain";

    Engine::SceneObject& host = Create("Host");
    // Inactive while the method and the list are filled in, so the first enable already sees the
    // finished setup.
    host.SetActive(false);
    auto& initializer = host.AddComponent<Initializer>();
    initializer.initializeMethod = InitializeMethod::Enabled;
    initializer.receiverObjects = {&a, &plain, &b};
    host.SetActive(true);
    host.SetActive(false);
    host.SetActive(true);
    EXPECT_EQ(first.count, 2);  // again at every enable
    EXPECT_EQ(ready.count, 0);  // already initialised
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "Cannot convertPlain to Ostrello.IInitializable"));
    // The key can't be initialised, but it keeps its place in the list and doesn't stop b behind
    // it from being handled.
    EXPECT_EQ(initializer.Receivers().size(), 3u);

    // Forcing ignores the receiver's own claim to be initialised, so ready is called for the first
    // time.
    initializer.forceReceiverInitialization = true;
    initializer.Initialize();
    EXPECT_EQ(ready.count, 1);
    EXPECT_FALSE(initializer.Initialized());
}

TEST_F(InitializerTest, FoundReceiversIncludeInactiveOnesAndInitializersEndWhenTheyFindEachOther) {
    Engine::SceneObject& root = Create("Root");
    root.SetActive(false);
    auto& outer = root.AddComponent<Initializer>();
    outer.findReceiversOnInitialize = true;
    Engine::SceneObject& child = Create("Child");
    child.SetParent(&root);
    auto& inner = child.AddComponent<Initializer>();
    inner.findReceiversOnInitialize = true;
    inner.initializeMethod = InitializeMethod::None;
    inner.receiverObjects = {&root};  // lists the outer one back
    inner.findReceiversOnInitialize = false;
    Engine::SceneObject& hidden = Create("Hidden");
    hidden.SetParent(&child);
    hidden.SetActive(false);
    auto& receiver = hidden.AddComponent<Samples::Receiver>();
    root.SetActive(true);  // created now: the outer one initialises
    EXPECT_EQ(receiver.count, 1);
    // The outer one's search still finds the hidden receiver and calls it once more, while a run
    // already in progress isn't entered again. Without that stop the two would call each other
    // forever.
    inner.Initialize();  // reaches the outer one, which reaches it back and stops
    EXPECT_EQ(receiver.count, 2);
}

}  // namespace
