/*
 * Checks what a copy owns and what it shares, for scene objects copied by Instantiate and for
 * assets copied by Clone. The types name their fields in Describe, and the fixture registers them
 * before each test, since copying works from those descriptions. Each test fills an original,
 * copies it, and then compares pointers and counters on both sides.
 */
#include <memory>
#include <string>
#include <vector>

#include "world_fixture.h"

#include "engine/content/asset.h"
#include "engine/object/event.h"
#include "engine/scene/cloner.h"
#include "engine/scene/transform.h"

namespace {

// A plain record held by value in Wiring's list, so the tests also cover references nested inside
// list elements.
struct Point {
    static void Describe(Engine::TypeBuilder<Point>& type) {
        type.Field("x", &Point::x).Field("target", &Point::target);
    }
    int x = 0;
    Engine::Ref<Engine::SceneObject> target;
};

class Wiring : public Engine::Component {
public:
    // Count is described as a method because the event's call names it by string.
    static void Describe(Engine::TypeBuilder<Wiring>& type) {
        type.Field("inner", &Wiring::inner)
            .Field("sibling", &Wiring::sibling)
            .Field("outside", &Wiring::outside)
            .Field("points", &Wiring::points)
            .Field("onFire", &Wiring::onFire)
            .Method("Count", &Wiring::Count);
    }
    void Count() { ++count; }
    Engine::Ref<Engine::SceneObject> inner;
    Engine::Ref<Wiring> sibling;
    Engine::Ref<Engine::SceneObject> outside;
    std::vector<Point> points;
    Engine::Event<> onFire;
    int count = 0;  // not described: a copy starts again at zero
};

class Ledger : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<Ledger>& type) {
        type.Field("values", &Ledger::values).Field("partner", &Ledger::partner);
    }
    std::vector<int> values;
    Engine::Ref<Ledger> partner;
    // Not described, so a clone starts at 0 and its own OnEnabled brings it to 1.
    int enables = 0;

protected:
    void OnEnabled() override { ++enables; }
};

class Cloning : public Testing::WorldTest {
protected:
    Cloning() {
        Engine::TypeRegistry::AddRecord<Point>("Point");
        Engine::TypeRegistry::Add<Wiring, Engine::Component>("Wiring");
        Engine::TypeRegistry::Add<Ledger, Engine::Asset>("Ledger");
    }
};

TEST_F(Cloning, ReferencesInsideTheCopyAreRemappedAndOutsideOnesKept) {
    auto& outside = Create("Outside");
    auto& original = Create("Original");
    original.GetTransform().SetLocalPosition({1, 2, 3});
    auto& child = original.CreateChild("Child");
    child.SetActive(false);
    auto& wiring = original.AddComponent<Wiring>();
    auto& childWiring = child.AddComponent<Wiring>();
    wiring.inner = &child;
    wiring.sibling = &childWiring;
    wiring.outside = &outside;
    // One element points inside the copied tree and one outside it, so a single list must show
    // both outcomes.
    wiring.points = {{1, &child}, {2, &outside}};
    wiring.count = 9;
    Engine::PersistentCall call;
    // The target lies in the child, inside the tree, so the copied event has to call the copied
    // child instead.
    call.target = &childWiring;
    call.method = "Count";
    ASSERT_TRUE(wiring.onFire.Bind(call));

    auto& copy = Engine::Instantiate(original);
    auto* copied = copy.GetComponent<Wiring>();
    ASSERT_NE(copied, nullptr);
    auto* copiedChild = copy.Find("Child");
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_FALSE(copiedChild->ActiveSelf());
    EXPECT_EQ(copied->inner.Get(), copiedChild);
    EXPECT_EQ(copied->sibling.Get(), copiedChild->GetComponent<Wiring>());
    EXPECT_EQ(copied->outside.Get(), &outside);
    EXPECT_EQ(copied->points[0].target.Get(), copiedChild);
    EXPECT_EQ(copied->points[1].target.Get(), &outside);
    EXPECT_EQ(copied->count, 0);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Engine::Vector3(1, 2, 3));

    // The copied child's count goes from 0 to 1. Had the call kept its old target, childWiring's
    // count would have risen instead.
    copied->onFire.Invoke();
    EXPECT_EQ(copiedChild->GetComponent<Wiring>()->count, 1);
    EXPECT_EQ(childWiring.count, 0);
}

TEST_F(Cloning, InstantiatingAtAPoseUnderAParentPlacesItInTheWorld) {
    auto& parent = Create("Parent");
    parent.GetTransform().SetLocalPosition({5, 0, 0});
    auto& original = Create("Original");
    // The pose is given in world space: with the parent at x = 5, a world x of 6 leaves a local x
    // of 6 - 5 = 1.
    auto& copy = Engine::Instantiate(original, {6, 1, 0}, Engine::Quaternion(1, 0, 0, 0), &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_NEAR(copy.GetTransform().Position().x, 6, 1e-5);
    EXPECT_NEAR(copy.GetTransform().LocalPosition().x, 1, 1e-5);
}

TEST_F(Cloning, AnAssetCloneCopiesListsSharesReferencesAndRunsItsHooks) {
    Ledger partner;
    Ledger original;
    original.values = {1, 2, 3};
    original.partner = &partner;
    std::unique_ptr<Ledger> copy = original.Clone<Ledger>();
    copy->values.push_back(4);
    EXPECT_EQ(original.values.size(), 3u);
    EXPECT_EQ(copy->partner.Get(), &partner);
    EXPECT_EQ(copy->enables, 1);
    // The asset's ownership goes with the call, so `copy` must not be used afterwards.
    Engine::Asset::DestroyAsset(std::move(copy));
}

}  // namespace
