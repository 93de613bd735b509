/*
 * Checks that a binding made from a component and a field name gives a typed value through Read
 * and a string through Text, and an empty result when the field or the component is not there. The
 * fixture registers Shade before each test so that its described byte can be found by name.
 */
#include <gtest/gtest.h>

#include "engine/object/bound_field.h"
#include "engine/object/type_registry.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/text.h"
#include "engine/world_fixture.h"

namespace {

using Engine::BoundField;

/// A component with a byte, which no engine component has.
class Shade : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Shade>& type) { type.Field("level", &Shade::level); }
    std::uint8_t level = 200;
};

class BoundFieldTest : public Testing::WorldTest {
protected:
    BoundFieldTest() { Engine::TypeRegistry::Add<Shade, Engine::Component>("Shade"); }
};

TEST_F(BoundFieldTest, ReadsTheNamedFieldOfItsComponentByKind) {
    Engine::SceneObject& object = Create("Label");
    auto& text = object.AddComponent<Engine::Text>();
    text.text = "Oak";
    text.fontSize = 32.5f;
    BoundField words{&text, "text"};
    BoundField size{&text, "fontSize"};
    BoundField where{&object.GetTransform(), "localPosition"};
    BoundField missing{&text, "no such field"};
    BoundField unbound;
    BoundField level{&object.AddComponent<Shade>(), "level"};

    EXPECT_EQ(std::get<std::string>(words.Read()), "Oak");
    EXPECT_EQ(std::get<float>(size.Read()), 32.5f);
    EXPECT_EQ(size.Text(), "32.5");
    // A position is a vector, which has no alternative of its own in the variant, so it reads as
    // Other.
    EXPECT_TRUE(std::holds_alternative<BoundField::Other>(where.Read()));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(missing.Read()));
    EXPECT_EQ(unbound.Text(), "");
    EXPECT_EQ(std::get<std::uint8_t>(level.Read()), 200);
    EXPECT_EQ(level.Text(), "200") << "a byte reads as a number, not a character";
    // The binding is given the transform, yet the value comes from Shade on the same object.
    BoundField byObject{&object.GetTransform(), "level"};
    EXPECT_EQ(byObject.Text(), "200") << "content names the object, whose first component is its transform";

    // From here `text` dangles; only the binding may still be asked.
    world_->DestroyImmediate(text);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(words.Read())) << "the component is gone";
}

}  // namespace
