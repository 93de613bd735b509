/*
 * Checks the helpers that treat component members as data: listing them, reading and writing them
 * through std::any, copying a component and finding annotations. Two component types, one derived
 * from the other, describe their members to the type registry, and the helpers work from that
 * description. The tests rest on how members are described: a copy takes fields but leaves
 * properties alone, and a member that was not described stays out of it altogether.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "base/maths.h"
#include "foundation/extensions/reflection_extensions.h"
#include "foundation/foundation_fixture.h"
#include "foundation/tools/field_marks.h"
#include "foundation/values/value_errors.h"

namespace {

namespace X = Ostrello::ExtensionMethods;
using Ostrello::MemberInfo;

// Base type with fields, a property and an operation. The storage behind Power is not described
// itself, so the copy test can tell a copied field from a property left alone.
class Lamp : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Lamp>& type) {
        // An annotation belongs to the field described just before it, so the range applies to
        // brightness and not to target. Moving the Annotate call would move the range with it.
        type.Field("brightness", &Lamp::brightness)
            .Annotate(Ostrello::RangedVectorAttribute{.min = 0, .max = 10})
            .Field("target", &Lamp::target)
            .Property("Power", &Lamp::Power, &Lamp::SetPower)
            .Method("Light", &Lamp::Light);
    }
    int Power() const { return power_; }
    void SetPower(int power) { power_ = power; }
    void Light() {}

    int brightness = 1;
    Engine::Ref<Engine::SceneObject> target;

private:
    int power_ = 0;
};

// Describes just its own members. Those of Lamp are reached through the base type given at
// registration, so repeating them here is not needed.
class GoalLamp : public Lamp {
public:
    static void Describe(Engine::TypeBuilder<GoalLamp>& type) {
        type.Field("label", &GoalLamp::label)
            .Annotate(Ostrello::ReadOnlyAttribute{})
            .Property("Level", &GoalLamp::Level, &GoalLamp::SetLevel)
            .Method("Dim", &GoalLamp::Dim);
    }
    float Level() const { return level_; }
    void SetLevel(float level) { level_ = level; }
    void Dim(float) {}

    std::string label;
    int lit = 0;  // not described

private:
    float level_ = 0;
};

class ReflectionTest : public Testing::FoundationTest {
protected:
    ReflectionTest() {
        Engine::TypeRegistry::Add<Lamp, Engine::Component>("ReflectedLamp");
        // The second type argument names the base; through it brightness, target and Power are
        // found from GoalLamp.
        Engine::TypeRegistry::Add<GoalLamp, Lamp>("ReflectedGoalLamp");
    }
    static const Engine::TypeInfo& Goal() { return Engine::TypeRegistry::Of<GoalLamp>(); }

    // Works for lists of fields, properties and methods alike, since it needs nothing but a name
    // from each entry.
    template <class Info>
    static std::vector<std::string> Names(const std::vector<const Info*>& members) {
        std::vector<std::string> names;
        names.reserve(members.size());
        for (const Info* member : members) names.push_back(member->name);
        return names;
    }
    // Looks among fields and properties first and falls back to methods, which GetAllMembers does
    // not list. "Dim" and "Light" take the second way. The method lookup is dereferenced
    // unchecked, so the name must exist.
    static MemberInfo Member(const std::string& name) {
        for (const MemberInfo& member : X::GetAllMembers(Goal()))
            if (member.Name() == name) return member;
        return MemberInfo::Of(*Goal().FindMethod(name));
    }
};

TEST_F(ReflectionTest, MembersAreListedMostDerivedFirstFromTheOneDescription) {
    using Texts = std::vector<std::string>;
    // FindField finds properties too. Power would not come out of GetAllFields, so in the result
    // it marks the entry that was passed in: it stays in front and label is added behind it.
    const X::FieldList earlier{Goal().FindField("Power")};
    struct Case {
        const char* what;
        Texts names;
        Texts expected;
    };
    // "enabled" and "SetEnabled" are described by neither lamp; they come from Engine::Component,
    // the base of Lamp, and so end up last.
    const std::vector<Case> cases{
        {"own fields", Names(X::GetAllFields(Goal(), false)), {"label"}},
        {"inherited fields", Names(X::GetAllFields(Goal(), true)), {"label", "brightness", "target"}},
        {"a list extended", Names(X::GetAllFields(Goal(), false, earlier)), {"Power", "label"}},
        {"properties", Names(X::GetAllProperties(Goal(), true, true)), {"Level", "Power", "enabled"}},
        {"operations",
         Names(X::GetAllPublicMethods(Engine::TypeRegistry::Of<Lamp>())),
         {"Light", "SetEnabled"}},
        {"inherited operations", Names(X::GetAllPublicMethods(Goal())), {"Dim", "Light", "SetEnabled"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(each.names, each.expected);
    }

    Texts members;
    std::vector<MemberInfo::Kind> kinds;
    for (const MemberInfo& member : X::GetAllMembers(Goal())) {
        members.push_back(member.Name());
        kinds.push_back(member.kind);
    }
    // Fields of the whole chain come first and then properties of the whole chain, each group from
    // GoalLamp down to its bases. That is why Level follows target although a more derived type
    // describes it.
    EXPECT_EQ(members, (Texts{"label", "brightness", "target", "Level", "Power", "enabled"}));
    EXPECT_EQ(kinds.front(), MemberInfo::Kind::Field);
    EXPECT_EQ(kinds.back(), MemberInfo::Kind::Property);
}

TEST_F(ReflectionTest, ValuesAreReadAndWrittenUntypedThroughFieldsAndProperties) {
    Engine::SceneObject& holder = Create("Holder");
    auto& lamp = holder.AddComponent<GoalLamp>();
    struct Case {
        const char* member;
        std::any value;
    };
    // Each value has the exact type that reading must give back. A reference travels as
    // Ref<Object>, although the field is declared as Ref<SceneObject>.
    const std::vector<Case> cases{
        {"brightness", 7},
        {"label", std::string("Goal")},
        {"target", Engine::Ref<Engine::Object>(&holder)},
        {"Power", 4},
        {"Level", 0.5f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.member);
        X::SetValue(Member(each.member), lamp, each.value);
        const std::any read = X::GetValue(Member(each.member), lamp);
        // The type is compared here and the values below, on the component itself, so a write that
        // never arrived could not be hidden by a matching read.
        ASSERT_EQ(read.type(), each.value.type());
    }
    EXPECT_EQ(lamp.brightness, 7);
    EXPECT_EQ(lamp.label, "Goal");
    EXPECT_EQ(lamp.target.Get(), &holder);
    EXPECT_EQ(lamp.Power(), 4);
    EXPECT_EQ(lamp.Level(), 0.5f);
    EXPECT_EQ(std::any_cast<std::string>(X::GetValue(Member("label"), lamp)), "Goal");

    // The stored type has to match exactly: a float is refused for an int field even when its
    // value is a whole number.
    EXPECT_THROW(X::SetValue(Member("brightness"), lamp, 7.0f), Ostrello::InvalidConversionError);
    EXPECT_THROW(X::SetValue(Member("target"), lamp, Engine::Ref<Engine::Object>(&lamp)),
                 Ostrello::InvalidConversionError);  // a component where a scene object goes
    EXPECT_EQ(lamp.brightness, 7);
    // An operation has no value, so both reading and writing one are refused, with a different
    // error from that of a wrong type.
    EXPECT_THROW(X::GetValue(Member("Dim"), lamp), Ostrello::NotImplementedError);
    EXPECT_THROW(X::SetValue(Member("Light"), lamp, 1), Ostrello::NotImplementedError);
}

TEST_F(ReflectionTest, ACopyTakesEveryFieldButNotPropertiesOrRunTimeState) {
    Engine::SceneObject& from = Create("From");
    auto& source = from.AddComponent<GoalLamp>();
    source.brightness = 9;
    source.target = &from;
    source.label = "Source";
    source.SetPower(3);
    source.lit = 2;
    auto& destination = Create("To").AddComponent<GoalLamp>();
    EXPECT_EQ(&X::CopyComponent(destination, source), &destination);
    EXPECT_EQ(destination.brightness, 9);
    // The reference is copied as it is: it still points at From and is not redirected to the
    // object that received the copy.
    EXPECT_EQ(destination.target.Get(), &from);
    EXPECT_EQ(destination.label, "Source");
    // Power was 3 in the source, but its storage can be reached through the property alone, so the
    // destination keeps its initial 0. lit stays 0 because it was not described.
    EXPECT_EQ(destination.Power(), 0);
    EXPECT_EQ(destination.lit, 0);
}

TEST_F(ReflectionTest, AFieldsAnnotationsAreFoundByKind) {
    // Described by Lamp but looked up from GoalLamp, so annotations on inherited fields are
    // covered as well.
    const Engine::FieldInfo& brightness = *Goal().FindField("brightness");
    const auto* range = X::GetAttribute<Ostrello::RangedVectorAttribute>(brightness);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->max, 10);
    // An annotation kind that the field does not carry gives null, so callers have to check before
    // using the result.
    EXPECT_EQ(X::GetAttribute<Ostrello::ReadOnlyAttribute>(brightness), nullptr);
    EXPECT_NE(X::GetAttribute<Ostrello::ReadOnlyAttribute>(*Goal().FindField("label")), nullptr);
}

}  // namespace
