#include <any>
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

    EXPECT_TRUE(type.fromAny(&transform, std::any(Ref<Engine::Object>(&holder.GetTransform()))));
    EXPECT_EQ(transform.Get(), &holder.GetTransform());
    const std::any back = type.toAny(&transform);
    EXPECT_EQ(std::any_cast<Ref<Engine::Object>>(back).Get(), &holder.GetTransform());

    EXPECT_FALSE(type.fromAny(&transform, std::any(Ref<Engine::Object>(&holder))));  // not a transform
    EXPECT_FALSE(type.fromAny(&transform, std::any(3)));
    EXPECT_EQ(transform.Get(), &holder.GetTransform());
    EXPECT_TRUE(type.fromAny(&transform, std::any()));
    EXPECT_EQ(transform.Get(), nullptr);
}

}  // namespace
