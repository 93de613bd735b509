/*
 * Checks how a type's description moves values in and out of std::any and reaches inside optionals
 * and dictionaries through untyped pointers. Each test gets a description from ValueTypeOf, passes
 * it the address of a local variable and then looks at that variable directly. Writes answer with
 * a bool, and a refused write has to leave the variable as it was.
 */
#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "world_fixture.h"

#include "engine/object/type_builder.h"
#include "engine/scene/transform.h"

namespace {

using Engine::Ref;
using Engine::ValueTypeOf;

class UntypedValues : public Testing::WorldTest {};

TEST_F(UntypedValues, PlainValuesTravelAsThemselvesAndRefuseOtherTypes) {
    int number = 3;
    EXPECT_EQ(std::any_cast<int>(ValueTypeOf<int>().toAny(&number)), 3);
    EXPECT_TRUE(ValueTypeOf<int>().fromAny(&number, std::any(7)));
    EXPECT_EQ(number, 7);
    EXPECT_FALSE(ValueTypeOf<int>().fromAny(&number, std::any(7.0f)));  // no conversion between numbers
    EXPECT_EQ(number, 7);

    std::vector<std::string> names{"a"};
    const std::any list = ValueTypeOf<std::vector<std::string>>().toAny(&names);
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(list), names);
}

TEST_F(UntypedValues, ReferencesTravelAsObjectHandlesAndAcceptOnlyTheirClass) {
    Engine::SceneObject& holder = Create("Holder");
    Ref<Engine::Transform> transform;
    const Engine::ValueType& type = ValueTypeOf<Ref<Engine::Transform>>();
    EXPECT_FALSE(type.toAny(&transform).has_value());  // none is empty

    // The handle goes in as a Ref to Object, not to Transform, so the check must look at the
    // object it points to. The holder below travels in the same handle type and is refused.
    EXPECT_TRUE(type.fromAny(&transform, std::any(Ref<Engine::Object>(&holder.GetTransform()))));
    EXPECT_EQ(transform.Get(), &holder.GetTransform());
    const std::any back = type.toAny(&transform);
    EXPECT_EQ(std::any_cast<Ref<Engine::Object>>(back).Get(), &holder.GetTransform());

    EXPECT_FALSE(type.fromAny(&transform, std::any(Ref<Engine::Object>(&holder))));  // not a transform
    EXPECT_FALSE(type.fromAny(&transform, std::any(3)));
    EXPECT_EQ(transform.Get(), &holder.GetTransform());
    // Unlike the wrong types above, an empty any is accepted: it means none and clears the
    // reference.
    EXPECT_TRUE(type.fromAny(&transform, std::any()));
    EXPECT_EQ(transform.Get(), nullptr);
}

TEST_F(UntypedValues, OptionalsTextMapsAndDateTimesAreDescribed) {
    const Engine::ValueType& optional = ValueTypeOf<std::optional<int>>();
    EXPECT_EQ(optional.kind, Engine::ValueKind::Optional);
    // Compared by address, so ValueTypeOf must return the same description object for a type each
    // time.
    EXPECT_EQ(optional.element, &ValueTypeOf<int>());
    std::optional<int> held;
    EXPECT_EQ(optional.optionalValue(&held), nullptr);
    *static_cast<int*>(optional.optionalEmplace(&held)) = 4;
    EXPECT_EQ(held, 4);
    EXPECT_EQ(optional.optionalValue(&held), &*held);

    const Engine::ValueType& map = ValueTypeOf<std::map<std::string, std::vector<int>>>();
    EXPECT_EQ(map.kind, Engine::ValueKind::Dictionary);
    std::map<std::string, std::vector<int>> lists{{"b", {1}}, {"a", {2, 3}}};
    // The key is already there with {1}; the insert must hand back an empty list, so that pushing
    // 9 gives {9} and not {1, 9}.
    static_cast<std::vector<int>*>(map.dictionaryInsert(&lists, "b"))->push_back(9);  // made anew
    std::vector<std::string> keys;
    map.dictionaryVisit(&lists, [&](const std::string& key, const void*) { keys.push_back(key); });
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lists["b"], (std::vector<int>{9}));

    EXPECT_EQ(ValueTypeOf<Engine::DateTimeOffset>().kind, Engine::ValueKind::DateTimeOffset);
}

}  // namespace
