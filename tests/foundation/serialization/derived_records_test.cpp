#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/serialization/object_stream_reader.h"
#include "foundation/serialization/object_stream_writer.h"
#include "foundation/serialization/serialization_error.h"
#include "foundation/serialization/serialize.h"
#include "foundation/serialization/storable_type.h"
#include "foundation/serialization/value_records.h"

namespace Ostrello::Serialization {
namespace {

constexpr std::string_view Library = "Shapes, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A base that is never stored itself, and two records stored where it is declared.
class Shape {
public:
    virtual ~Shape() = default;
    virtual float Area() const = 0;
    static void Describe(StorableBuilder<Shape>& type) { type.Name("Shapes.Shape", Library); }
};

class Square : public Shape {
public:
    float Area() const override { return side * side; }
    float side = 0;
    static void Describe(StorableBuilder<Square>& type) {
        type.Name("Shapes.Square", Library).Member<&Square::side>("side");
    }
};

class Circle : public Shape {
public:
    float Area() const override { return 3 * radius * radius; }
    float radius = 0;
    Float3 centre;
    static void Describe(StorableBuilder<Circle>& type) {
        type.Name("Shapes.Circle", Library)
            .Member<&Circle::radius>("radius")
            .Member<&Circle::centre>("centre");
    }
};

// Storable, but not a shape.
struct Label {
    std::string text;
    static void Describe(StorableBuilder<Label>& type) {
        type.Name("Shapes.Label", Library).Member<&Label::text>("text");
    }
};

using Shapes = std::vector<std::shared_ptr<Shape>>;

class DerivedRecords : public ::testing::Test {
protected:
    DerivedRecords() {
        Serialize::RegisterRecords();
        StorableRegistry::AddBase<Shape>();
        StorableRegistry::AddDerived<Square, Shape>();
        StorableRegistry::AddDerived<Circle, Shape>();
        StorableRegistry::Add<Label>();
    }
    template <class T>
    static std::vector<std::uint8_t> Written(const T& value) {
        std::vector<std::uint8_t> bytes;
        ObjectStreamWriter(bytes).Write(&value, StoredTypeOf<T>());
        return bytes;
    }
};

TEST_F(DerivedRecords, AListOfABaseKeepsEachElementsOwnClassAndOrder) {
    auto circle = std::make_shared<Circle>();
    circle->radius = 2;
    circle->centre = {1, 2, 3};
    auto square = std::make_shared<Square>();
    square->side = 3;
    const Shapes shapes{square, nullptr, circle, square};
    const std::vector<std::uint8_t> bytes = Written(shapes);

    Shapes typed;
    ObjectStreamReader(bytes).ReadInto(&typed, StoredTypeOf<Shapes>());
    ASSERT_EQ(typed.size(), 4u);
    EXPECT_FLOAT_EQ(typed[0]->Area(), 9);
    EXPECT_EQ(typed[1], nullptr);
    auto* read = dynamic_cast<Circle*>(typed[2].get());
    ASSERT_NE(read, nullptr);
    EXPECT_FLOAT_EQ(read->centre.z, 3);
    EXPECT_NE(typed[0], typed[3]) << "each element is read as an object of its own";

    // Read as the stream describes it: the list of the base.
    std::any untyped = ObjectStreamReader(bytes).ReadUntyped();
    ASSERT_NE(std::any_cast<Shapes>(&untyped), nullptr);
    EXPECT_EQ(std::any_cast<Shapes>(untyped).size(), 4u);
}

TEST_F(DerivedRecords, AClassThatIsNotDerivedFromTheBaseIsRejected) {
    std::vector<std::uint8_t> bytes = Written(Shapes{std::make_shared<Square>()});
    // The stored element class renamed to a storable record of another kind, with its length.
    const std::string from = "Shapes.Square";
    const std::string label = "Shapes.Label";
    auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    ASSERT_NE(at, bytes.end());
    Shapes typed;
    std::vector<std::uint8_t> renamed(bytes);
    const auto offset = at - bytes.begin();
    renamed.erase(renamed.begin() + offset,
                  renamed.begin() + offset + static_cast<std::ptrdiff_t>(from.size()));
    renamed.insert(renamed.begin() + offset, label.begin(), label.end());
    renamed[static_cast<std::size_t>(offset - 1)] = static_cast<std::uint8_t>(label.size());
    EXPECT_THROW(ObjectStreamReader(renamed).ReadInto(&typed, StoredTypeOf<Shapes>()), SerializationError);
}

TEST_F(DerivedRecords, AValueOfAnUnregisteredClassCannotBeWritten) {
    class Triangle : public Shape {
    public:
        float Area() const override { return 0; }
    };
    EXPECT_THROW(Written(Shapes{std::make_shared<Triangle>()}), SerializationError);
}

}  // namespace
}  // namespace Ostrello::Serialization
