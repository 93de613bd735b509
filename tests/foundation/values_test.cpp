/*
 * Checks DynamicValue, which holds a value whose type is picked at run time, along with the
 * conditions, type helpers and content decoding around it. A value enters as a std::any or from
 * YAML, is kept as a type name plus serialized text or an object reference, and is decoded from
 * those fields when read. The fixture registers the sample types and can rebuild a value from its
 * stored fields alone, so a read can't lean on what the writer held in memory. Comparisons are
 * tested on single values first, then as lists of criteria joined by And and Or.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "foundation/extensions/interface_extensions.h"
#include "foundation/extensions/value_extensions.h"
#include "foundation/foundation_fixture.h"
#include "foundation/keys/key.h"
#include "foundation/keys/key_field.h"
#include "foundation/values/condition.h"
#include "foundation/values/dynamic_value.h"
#include "foundation/values/value_annotations.h"
#include "foundation/values/value_errors.h"

namespace Samples {

// A data asset with a value of the designer's choice, and rows of them.
class Tuning : public Engine::Asset {
public:
    // These strings are the keys that content uses under `Tuning:`; the YAML in the last test
    // depends on them, so renaming a member is harmless but renaming a key is not.
    static void Describe(Engine::TypeBuilder<Tuning>& type) {
        type.Field("value", &Tuning::value).Field("rows", &Tuning::rows).Field("criteria", &Tuning::criteria);
    }
    Ostrello::DynamicValue value;
    std::vector<Ostrello::DynamicValueData> rows;
    std::vector<Ostrello::Criteria> criteria;
};

class Greeter {
public:
    virtual ~Greeter() = default;
    virtual std::string Greet() const = 0;
};

// Greeter is a second base unrelated to Engine::Component, so reaching it from an engine pointer
// takes a run-time cross-cast, which is what the interface lookups are tested on.
class GreeterComponent : public Engine::Component, public Greeter {
public:
    std::string Greet() const override { return "hello"; }
};

}  // namespace Samples

namespace {

using Ostrello::ConditionalType;
using Ostrello::Criteria;
using Ostrello::DynamicValue;
using Ostrello::RuntimeType;
using Mode = Ostrello::ComparisonMode;

class DynamicValueTest : public Testing::FoundationTest {
protected:
    // GoogleTest builds a new fixture for each test, so both registrations run before each test
    // body. Content and type names can only refer to these sample classes once this has run.
    DynamicValueTest() {
        Engine::TypeRegistry::Add<Samples::Tuning, Engine::Asset>("Tuning");
        Engine::TypeRegistry::Add<Samples::GreeterComponent, Engine::Component>("GreeterComponent");
    }
    // A value as content stores it: only the stored fields, decoded on first read.
    static DynamicValue Stored(const DynamicValue& written) {
        // Nothing but these three fields is carried over. If a type ever needed another field to
        // be restored, the round-trip tests below would fail here first.
        DynamicValue stored;
        stored.storedType = written.storedType;
        stored.storedValue = written.storedValue;
        stored.storedObjectValue = written.storedObjectValue;
        return stored;
    }
};

TEST_F(DynamicValueTest, AnUntouchedValueIsFalseAndEmptyTextIsTheTypesDefault) {
    DynamicValue untouched;
    // No stored type has been set, yet the value already reports bool, in line with the false it
    // reads as.
    EXPECT_EQ(untouched.ValueSetType(), RuntimeType::Of<bool>());
    EXPECT_EQ(std::any_cast<bool>(untouched.Value()), false);

    DynamicValue number;
    number.storedType = "int";
    // std::any_cast to a value throws on a type mismatch, so such a line checks the exact held
    // type as well as the content: an int64 zero would not pass.
    EXPECT_EQ(std::any_cast<std::int32_t>(number.Value()), 0);
    DynamicValue text;
    text.storedType = "string";
    EXPECT_EQ(std::any_cast<std::string>(text.Value()), "");
    DynamicValue rotation;
    rotation.storedType = "Quaternion";
    // The default has all four components at zero, so an unset rotation is not the identity
    // rotation.
    EXPECT_EQ(std::any_cast<Engine::Quaternion>(rotation.Value()), Engine::Quaternion(0, 0, 0, 0));
    // A name that no type has reads as a boolean.
    DynamicValue unknown;
    unknown.storedType = "Nonsense";
    EXPECT_EQ(std::any_cast<bool>(unknown.Value()), false);
}

TEST_F(DynamicValueTest, PlainValuesTravelAsSerializedTextAndReadBack) {
    Engine::AnimationCurve curve;
    curve.SetKeys({{0, 1, 0, 0}, {1, 3, 2, 2}});
    // The elements are spelled with exact types because std::any keeps the type it is given: a
    // bare 2.5 would be a double, which the value refuses.
    const std::vector<std::any> values = {true,
                                          std::int32_t{-7},
                                          2.5f,
                                          std::string("Oak"),
                                          Engine::Vector2(1, 2),
                                          Engine::Vector3(1, 2, 3),
                                          Engine::Vector4(1, 2, 3, 4),
                                          Engine::Quaternion(0.5f, 0.5f, 0.5f, 0.5f),
                                          Engine::Color{1, 0.5f, 0, 1},
                                          curve};
    for (const std::any& value : values) {
        // The variable is a std::any, so the constructor has to look at the type inside it; the
        // stored name must then match the run-time type of the content, not of the wrapper.
        DynamicValue written(value);
        const std::string name = RuntimeType::OfValue(value).Name();
        EXPECT_EQ(written.storedType, name);
        EXPECT_FALSE(written.storedValue.empty()) << name;
        // Each call to Stored makes a new value, so this read and the type query below both start
        // from the stored fields with nothing decoded beforehand.
        EXPECT_TRUE(Ostrello::ValueEquals(Stored(written).Value(), value)) << name;
        EXPECT_EQ(Stored(written).ValueSetType(), RuntimeType::OfValue(value)) << name;
    }
    // A text literal is text, never a boolean.
    EXPECT_EQ(DynamicValue("yes").storedType, "string");
    // Being a number is not enough to be storable: 64-bit integers and doubles are refused at
    // construction, although IsNumericType accepts both.
    EXPECT_THROW(DynamicValue(std::int64_t{3}), Ostrello::UnsupportedTypeError);
    EXPECT_THROW(DynamicValue(3.0), Ostrello::UnsupportedTypeError);
}

TEST_F(DynamicValueTest, ObjectsAreKeptByReferenceAndKeyFieldsReadAsTheirKey) {
    Engine::SceneObject& tree = Create("Tree");
    DynamicValue object(&tree);
    EXPECT_EQ(object.storedType, "SceneObject");
    // The stored copy yields the very same object, not a clone, so identity survives storage.
    EXPECT_EQ(Ostrello::Boxed::ObjectOf(Stored(object).Value()), &tree);

    Ostrello::Key oak;
    oak.name = "Oak";
    oak.id = 31;
    // The key is registered before the field is read, because a KeyField holds only identifying
    // data and reading it has to find the live Key object.
    Ostrello::Key::InitializeKeys(std::vector<Engine::Object*>{&oak});
    DynamicValue field(Ostrello::KeyField{"Oak", "", 31});
    EXPECT_EQ(field.storedType, "KeyField");
    EXPECT_EQ(Ostrello::Boxed::ObjectOf(Stored(field).Value()), &oak);

    DynamicValue none;
    none.SetValue(&tree);
    // Setting an empty std::any over an object drops the reference and leaves the type as Object.
    // This differs from an untouched value, which is a bool holding false.
    none.SetValue(std::any());
    EXPECT_FALSE(none.Value().has_value());
    EXPECT_EQ(none.storedType, "Object");
    EXPECT_EQ(none.ValueSetType(), RuntimeType::Of<Engine::Object>());

    world_->DestroyImmediate(tree);
    // The value does not keep its object alive. Once the object is destroyed, the same value reads
    // as empty instead of returning the old pointer.
    EXPECT_FALSE(object.Value().has_value());
}

// One row reads as "check mode stored", with the check on the left: stored 5, check 7 and
// GreaterThan ask whether 7 > 5, which is true.
struct CompareCase {
    std::any stored;
    std::any check;
    Mode mode;
    bool expected;
};

TEST_F(DynamicValueTest, ComparesTheCheckAgainstTheStoredValue) {
    // Declared as std::string so that the std::any in each row holds text; a bare literal would
    // put a const char* in it.
    const std::string oak = "Oak";
    const std::vector<CompareCase> cases = {
        {5, 7, Mode::GreaterThan, true},
        {5, 7, Mode::LessThan, false},
        {5, 7, Mode::Equal, false},
        {5, 7, Mode::NotEqual, true},  // the negation of Equal, for numbers too
        {5, 5, Mode::Equal, true},
        {5, 5, Mode::NotEqual, false},
        {5, 3, Mode::LessThan, true},
        {1.5f, 1.5f, Mode::Equal, true},
        {1.5f, 2.0f, Mode::GreaterThan, true},
        {oak, oak, Mode::Equal, true},
        {oak, oak, Mode::NotEqual, false},
        {oak, std::string("Elm"), Mode::Equal, false},
        {oak, std::string("Elm"), Mode::NotEqual, true},
        {oak, std::string("Elm"), Mode::GreaterThan, false},
        {Engine::Vector2(1, 2), Engine::Vector2(1, 2), Mode::Equal, true},
        // A missing check matches only a missing value, whatever the mode but NotEqual.
        {std::any(), std::any(), Mode::GreaterThan, true},
        {5, std::any(), Mode::Equal, false},
        {5, std::any(), Mode::NotEqual, true},
        {std::any(), std::any(), Mode::NotEqual, false},
    };
    for (const CompareCase& c : cases) {
        DynamicValue value;
        // An empty `stored` goes through SetValue too, so those rows compare against an explicitly
        // missing value and not against the default false.
        value.SetValue(c.stored);
        EXPECT_EQ(value.Compare(c.check, c.mode), c.expected)
            << Ostrello::ValueText(c.stored) << " against " << Ostrello::ValueText(c.check) << " mode "
            << static_cast<int>(c.mode);
    }
    DynamicValue five(5);
    // Number types are not converted to each other: 5.0f against a stored int 5 throws, though the
    // amounts are equal. A caller has to pass the stored type.
    EXPECT_THROW(five.Compare(5.0f, Mode::Equal), Ostrello::UnsupportedTypeError);
    try {
        five.Compare(2.0, Mode::Equal);
        // Reached only if Compare returns normally; without it, a missing exception would let the
        // test pass unnoticed.
        ADD_FAILURE() << "a 64-bit float is not a supported check";
    } catch (const Ostrello::UnsupportedTypeError& error) {
        EXPECT_STREQ(error.what(), "Object of type double is not a number type or is not supported");
    }
    // Called directly with two doubles, the number helper reports a conversion error, so the
    // exception to expect depends on which entry point is used.
    EXPECT_THROW(Ostrello::ExtensionMethods::CompareNumber(2.0, 2.0, Mode::Equal),
                 Ostrello::InvalidConversionError);
    EXPECT_THROW(Ostrello::ExtensionMethods::Compare(5, std::string("5"), Mode::Equal),
                 Ostrello::UnsupportedTypeError);
}

// Builds one entry of a criteria list. The type of `constant` also becomes the type of the
// condition's value, which decides the default used when the key is missing.
Criteria Criterion(ConditionalType join, const std::string& key, const std::any& constant,
                   Mode mode = Mode::Equal) {
    Criteria criteria;
    criteria.conditionalType = join;
    criteria.condition.key = key;
    criteria.condition.mode = mode;
    criteria.condition.value.SetValue(constant);
    return criteria;
}

TEST_F(DynamicValueTest, CriteriaAreGroupsOfAndsJoinedByOr) {
    using enum ConditionalType;
    // An empty list does not pass, so "no criteria" can't be used to mean "no restriction".
    EXPECT_FALSE(Criteria::Check({}, {}));
    // [A And, B Or, C And] is A or (B and C).
    const std::vector<Criteria> grouped = {Criterion(And, "a", true), Criterion(Or, "b", true),
                                           Criterion(And, "c", true)};
    struct Row {
        bool a, b, c, passes;
    };
    // The first row tells grouping from plain left-to-right reading: with only a true, (a or b)
    // and c would be false, while a or (b and c) is true. The third row has b without c, so
    // neither group holds.
    for (Row row : {Row{true, false, false, true}, Row{false, true, true, true},
                    Row{false, true, false, false}, Row{false, false, true, false}}) {
        EXPECT_EQ(Criteria::Check(grouped, {{"a", row.a}, {"b", row.b}, {"c", row.c}}), row.passes)
            << row.a << row.b << row.c;
    }
    // An Or in the first place passes without comparing anything, even a check that would throw.
    EXPECT_TRUE(Criteria::Check({Criterion(Or, "x", 1), Criterion(And, "y", 1)}, {{"y", std::string("no")}}));
    // Missing keys are checked as the type's default: 0, false, the empty text, none.
    EXPECT_TRUE(Criteria::Check({Criterion(And, "n", 0)}, {}));
    // The missing n is checked as 0, and 0 < 1 passes. The check stands on the left here too; the
    // other way round, 1 < 0 would fail.
    EXPECT_TRUE(Criteria::Check({Criterion(And, "n", 1, Mode::LessThan)}, {}));
    EXPECT_TRUE(Criteria::Check({Criterion(And, "t", std::string())}, {}));
    EXPECT_FALSE(Criteria::Check({Criterion(And, "t", std::string("x"))}, {}));
    // An empty constant gives the condition an object type, so the missing key defaults to none,
    // and none matches none.
    Criteria object = Criterion(And, "o", std::any());
    EXPECT_TRUE(Criteria::Check({object}, {}));
}

TEST_F(DynamicValueTest, ValidateFindsTheInterfaceOnAnObjectOrReportsIt) {
    using Ostrello::ExtensionMethods::Validate;
    Engine::SceneObject& holder = Create("Holder");
    auto& greeter = holder.AddComponent<Samples::GreeterComponent>();
    Engine::Ref<Engine::Object> toObject(&holder);
    EXPECT_EQ(Validate<Samples::Greeter>(toObject), &greeter);
    // Starting from another component works as well: the Transform leads to the object that owns
    // it, and the search goes on among that object's components.
    EXPECT_EQ(Validate<Samples::Greeter>(
                  Engine::Ref<Engine::Object>(static_cast<Engine::Object*>(&holder.GetTransform()))),
              &greeter);

    Ostrello::Key plain;
    plain.name = "Plain";
    Engine::Ref<Engine::Object> slot(&plain);
    // The slot is passed both as the reference to test and as the one to clear on failure. The
    // error still names the object, and the slot is empty afterwards.
    EXPECT_EQ(Validate<Samples::Greeter>(slot, slot), nullptr);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "Cannot convertPlain to Samples.Greeter"));
    EXPECT_FALSE(slot);
    EXPECT_EQ(Validate<Samples::Greeter>(Engine::Ref<Engine::Object>()), nullptr);

    const std::vector<Samples::Greeter*> found =
        Validate<Samples::Greeter>(std::vector<Engine::Ref<Engine::Object>>{toObject, &plain});
    // The result lines up with the input by index: an entry that fails becomes a null pointer
    // instead of being left out, so callers have to check each element.
    EXPECT_EQ(found, (std::vector<Samples::Greeter*>{&greeter, nullptr}));
}

TEST_F(DynamicValueTest, TypeUtilitiesTellNumbersFiltersAndSupportedTypes) {
    namespace X = Ostrello::ExtensionMethods;
    for (const std::any& number :
         {std::any(std::int8_t{1}), std::any(std::uint16_t{1}), std::any(std::int64_t{1}),
          std::any(std::uint64_t{1}), std::any(1.0), std::any(1.0f)})
        EXPECT_TRUE(X::IsNumericType(number)) << number.type().name();
    // A bool and digits held as text don't count as numbers, and an empty std::any is answered
    // with false instead of an exception.
    for (const std::any& other : {std::any(), std::any(true), std::any(std::string("1"))})
        EXPECT_FALSE(X::IsNumericType(other)) << other.type().name();

    const RuntimeType object = RuntimeType::Of<Engine::Object>(), key = RuntimeType::Of<Ostrello::Key>();
    // An empty filter lets the type through; a filter restricts only once it lists something.
    EXPECT_TRUE(X::CheckTypeFilter({}, key));
    EXPECT_TRUE(X::CheckTypeFilter({RuntimeType::Of<int>(), object}, key));  // a base passes
    // The relation runs one way: a filter for Key refuses its base Object, since not every Object
    // is a Key.
    EXPECT_FALSE(X::CheckTypeFilter({key}, object));
    EXPECT_FALSE(X::CheckTypeFilter({RuntimeType::Of<int>()}, RuntimeType::Of<float>()));

    EXPECT_TRUE(DynamicValue::IsTypeSupported(key));  // every object class
    EXPECT_TRUE(DynamicValue::IsTypeSupported(RuntimeType::Of<Engine::Vector3>()));
    EXPECT_FALSE(DynamicValue::IsTypeSupported(RuntimeType::Of<double>()));
    // With no selection, the attribute offers the full supported set, so adding or removing a
    // supported type changes this count.
    EXPECT_EQ(Ostrello::SelectedTypesAttribute({}).SupportedTypes().size(), 15U);
    EXPECT_EQ(Ostrello::SelectedTypesAttribute({key}).SupportedTypes(), std::vector<RuntimeType>{key});

    Ostrello::DisplayIfAttribute shownFor("mode", {std::any(1), std::any(2)});
    // No mode was given to the constructor, so the comparison falls back to Equal.
    EXPECT_EQ(shownFor.compareMode, Mode::Equal);
    shownFor.DebugParameter();
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Info, "mode [1, 2] Equal"));

    Ostrello::Key plain;
    Engine::Object* asObject = &plain;
    Ostrello::Key* asKey = nullptr;
    EXPECT_TRUE(X::TryCast(asObject, asKey));
    EXPECT_EQ(asKey, &plain);
    Samples::Tuning tuning;
    // Starts out non-null on purpose: the failed cast below must overwrite it with null, not leave
    // the old pointer standing.
    Samples::Tuning* asTuning = &tuning;
    EXPECT_FALSE(X::TryCast(asObject, asTuning));
    EXPECT_EQ(asTuning, nullptr);
    Engine::SceneObject& holder = Create("Holder");
    auto& greeter = holder.AddComponent<Samples::GreeterComponent>();
    EXPECT_EQ(X::GetInterface<Samples::Greeter>(holder), &greeter);
    EXPECT_EQ(X::GetInterface<Samples::Greeter>(Create("Empty")), nullptr);
}

TEST_F(DynamicValueTest, ContentWritesAValueAsItsTypeAndTheValue) {
    Engine::ContentLibrary library;
    // Taken from a real value so that the test does not fix the text format. It is spliced
    // unquoted into a YAML flow mapping below, so it must stay valid there.
    const std::string storedFive = DynamicValue(5).storedValue;
    library.Load({
        {"assets/int.yaml", "Tuning: {value: {int: 3}}"},
        {"assets/rows.yaml",
         "Tuning:\n"
         "  rows:\n"
         "    - {key: tint, dynamicValue: {Color: '#FF0000'}}\n"
         "    - {key: at, dynamicValue: {Vector3: [1, 2, 3]}}\n"
         "    - {key: name, dynamicValue: {string: Oak}}\n"
         "    - {key: other, dynamicValue: {Object: assets/int}}\n"
         "    - {key: oak, dynamicValue: {KeyField: 31}}\n"
         "    - {key: stored, dynamicValue: {storedType: int, storedValue: " +
             storedFive +
             "}}\n"
             "  criteria:\n"
             "    - {conditionalType: Or, condition: {key: a, mode: GreaterThan, value: {float: "
             "1.5}}}\n"},
        {"assets/bad.yaml", "Tuning: {value: {int: many}}"},
    });
    // Only the asset with `many` for an int counts as an error; the other two still load from the
    // same call.
    EXPECT_EQ(library.ErrorCount(), 1);
    auto* number = library.Get<Samples::Tuning>("assets/int");
    auto* rows = library.Get<Samples::Tuning>("assets/rows");
    // ASSERT ends the test here, since the pointers are dereferenced below; the size check on the
    // rows guards the indexing in the same way.
    ASSERT_TRUE(number && rows);
    EXPECT_EQ(std::any_cast<std::int32_t>(number->value.Value()), 3);
    ASSERT_EQ(rows->rows.size(), 6u);
    // FF is 255, or 1.0 once scaled, and the missing alpha part reads as 1, so the result is
    // opaque red.
    EXPECT_EQ(std::any_cast<Engine::Color>(rows->rows[0].dynamicValue.Value()), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(std::any_cast<Engine::Vector3>(rows->rows[1].dynamicValue.Value()), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(std::any_cast<std::string>(rows->rows[2].dynamicValue.Value()), "Oak");
    EXPECT_EQ(Ostrello::Boxed::ObjectOf(rows->rows[3].dynamicValue.Value()), number);
    // The content says Object, but the stored type becomes the concrete class of the asset that
    // the path resolves to.
    EXPECT_EQ(rows->rows[3].dynamicValue.storedType, "Tuning");
    // Only the type name is checked, because this test registers no key with id 31.
    EXPECT_EQ(rows->rows[4].dynamicValue.storedType, "KeyField");
    // The long form with storedType and storedValue is accepted beside the short form, which names
    // the type as the key.
    EXPECT_EQ(std::any_cast<std::int32_t>(rows->rows[5].dynamicValue.Value()), 5);
    ASSERT_EQ(rows->criteria.size(), 1u);
    EXPECT_EQ(rows->criteria[0].condition.mode, Mode::GreaterThan);
    // 2.0 > 1.5 holds, again with the check on the left; it is a float because the stored constant
    // is one.
    EXPECT_TRUE(rows->criteria[0].condition.Compare(2.0f));
}

}  // namespace
