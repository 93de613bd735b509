#include <any>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/serialization/animation_curve_serializable.h"
#include "foundation/serialization/object_stream_reader.h"
#include "foundation/serialization/object_stream_writer.h"
#include "foundation/serialization/rigidbody_serializer.h"
#include "foundation/serialization/serialization_error.h"
#include "foundation/serialization/serialize.h"
#include "foundation/serialization/transform_serializer.h"
#include "foundation/serialization/value_records.h"
#include "sample_records.h"
#include "stream_samples.h"

namespace Ostrello::Serialization {
namespace {

using SampleRecords::SerializableTreeData;

struct Case {
    std::string sample;
    std::any value;
    std::function<void(const std::any&)> check;
};

template <class T>
const T& As(const std::any& value) {
    const T* typed = std::any_cast<T>(&value);
    if (!typed) throw std::runtime_error(std::string("read as ") + value.type().name());
    return *typed;
}

void ExpectFloat3(const Float3& got, float x, float y, float z) {
    EXPECT_EQ(got.x, x);
    EXPECT_EQ(got.y, y);
    EXPECT_EQ(got.z, z);
}

std::vector<Case> Cases() {
    AnimationCurveSerializable curve;
    curve.frames.resize(3);
    curve.frames[0] = KeyframeSerializable({0, 0, 0, 1});
    curve.frames[1] = KeyframeSerializable({0.5f, 0.8f, 2, 3});
    curve.frames[2] = KeyframeSerializable({1, 1, 4, 0});
    curve.postWrapMode = 4;
    curve.preWrapMode = 2;
    RigidbodySerializer body;
    body.mass = 2;
    body.useGravity = true;
    body.angularVelocity = {0, 3, 0};
    body.velocity = {4, 0, 0};
    return {
        {"float3", Float3(1, 2, 3), [](const std::any& got) { ExpectFloat3(As<Float3>(got), 1, 2, 3); }},
        {"color", Color4(0.25f, 0.5f, 0.75f, 1),
         [](const std::any& got) {
             const auto& color = As<Color4>(got);
             EXPECT_EQ(color.ToColor(), (Engine::Color{0.25f, 0.5f, 0.75f, 1}));
         }},
        {"bool", true, [](const std::any& got) { EXPECT_TRUE(As<bool>(got)); }},
        {"int", std::int32_t{-7}, [](const std::any& got) { EXPECT_EQ(As<std::int32_t>(got), -7); }},
        {"float", 1.5f, [](const std::any& got) { EXPECT_EQ(As<float>(got), 1.5f); }},
        {"text", std::string("Grüße"), [](const std::any& got) { EXPECT_EQ(As<std::string>(got), "Grüße"); }},
        {"curve", curve,
         [](const std::any& got) {
             const auto& read = As<AnimationCurveSerializable>(got);
             ASSERT_EQ(read.frames.size(), 3u);
             EXPECT_EQ(read.frames[1].inTangent, 2);
             EXPECT_EQ(read.frames[1].outTangent, 3);
             EXPECT_EQ(read.frames[1].time, 0.5f);
             EXPECT_EQ(read.frames[1].value, 0.8f);
             EXPECT_EQ(read.frames[2].inTangent, 4);
             EXPECT_EQ(read.postWrapMode, 4);
             EXPECT_EQ(read.preWrapMode, 2);
         }},
        {"body", body,
         [](const std::any& got) {
             const auto& read = As<RigidbodySerializer>(got);
             EXPECT_EQ(read.mass, 2);
             EXPECT_TRUE(read.useGravity);
             EXPECT_FALSE(read.isKinematic);
             ExpectFloat3(read.angularVelocity, 0, 3, 0);
             ExpectFloat3(read.velocity, 4, 0, 0);
         }},
        {"int-list", std::vector<std::int32_t>{12, 7, 301},
         [](const std::any& got) {
             EXPECT_EQ(As<std::vector<std::int32_t>>(got), (std::vector<std::int32_t>{12, 7, 301}));
         }},
        {"object-list", std::vector<std::any>{std::int32_t{57}, std::string("Oak")},
         [](const std::any& got) {
             const auto& list = As<std::vector<std::any>>(got);
             ASSERT_EQ(list.size(), 2u);
             EXPECT_EQ(As<std::int32_t>(list[0]), 57);
             EXPECT_EQ(As<std::string>(list[1]), "Oak");
         }},
        {"text-list", std::vector<std::string>{"TreeData", "TreeData"},
         [](const std::any& got) {
             EXPECT_EQ(As<std::vector<std::string>>(got), (std::vector<std::string>{"TreeData", "TreeData"}));
         }},
        {"tree", SampleRecords::SampleTree(),
         [](const std::any& got) {
             const auto& tree = As<SerializableTreeData>(got);
             const SerializableTreeData expected = SampleRecords::SampleTree();
             EXPECT_EQ(tree.id, 100);
             EXPECT_EQ(tree.seed, "48151623");
             EXPECT_EQ(tree.energy, 250);
             EXPECT_EQ(tree.growthLevel, 3);
             EXPECT_EQ(tree.timeResource, 2.5f);
             EXPECT_EQ(tree.startDate.ticks, expected.startDate.ticks);
             EXPECT_EQ(tree.startDate.kind, Engine::DateTimeKind::Local);
             EXPECT_EQ(tree.interactionStopDate.ticks, expected.interactionStopDate.ticks);
             ASSERT_EQ(tree.nutrients.size(), 2u);
             EXPECT_EQ(tree.nutrients[1].id, 11);
             EXPECT_EQ(tree.nutrients[1].amount, 40);
             ASSERT_EQ(tree.upgrades.size(), 2u);
             EXPECT_EQ(tree.upgrades[1].id, 31);
             EXPECT_EQ(tree.upgrades[1].level, 2);
             ExpectFloat3(tree.upgrades[1].upgradeNodePosition, -120, -255, 0);
             EXPECT_TRUE(tree.upgrades[0].enabled);
             EXPECT_FALSE(tree.upgrades[1].enabled);
         }},
    };
}

class ObjectStreamSamples : public testing::Test {
protected:
    void SetUp() override { SampleRecords::Register(); }
};

TEST_F(ObjectStreamSamples, EverySampleIsCovered) { EXPECT_EQ(StreamSamples::All().size(), Cases().size()); }

// Each sample reads as the value it was written from, and that value writes the same bytes.
TEST_F(ObjectStreamSamples, ReadAndWrittenByteForByte) {
    for (const Case& row : Cases()) {
        SCOPED_TRACE(row.sample);
        const StreamSamples::Sample& sample = StreamSamples::All().at(row.sample);
        std::any read = ObjectStreamReader(sample.bytes).ReadUntyped();
        row.check(read);
        EXPECT_EQ(Serialize::SerializeObject(row.value), sample.text);
        EXPECT_EQ(Serialize::SerializeObject(read), sample.text);
    }
}

TEST_F(ObjectStreamSamples, TypedReadBindsMembersByName) {
    const auto& sample = StreamSamples::All().at("tree");
    SerializableTreeData tree;
    ObjectStreamReader(sample.bytes).ReadInto(&tree, StoredTypeOf<SerializableTreeData>());
    EXPECT_EQ(tree.upgrades.at(0).level, 4);
    // A root of one class does not bind to another.
    Float3 wrong;
    EXPECT_THROW(ObjectStreamReader(sample.bytes).ReadInto(&wrong, StoredTypeOf<Float3>()),
                 SerializationError);
}

TEST_F(ObjectStreamSamples, SnapshotsAndNullsRoundTrip) {
    TransformSerializer snapshot;
    snapshot.positon = {1, 2, 3};
    snapshot.scale = {1, 1, 1};
    snapshot.rotation = Float4(Engine::Quaternion(1, 0, 0, 0));
    snapshot.parent = "A/B/C";
    Rigidbody2DSerializer body;
    body.autoMass = true;
    body.velocity = {1, -1, 0};
    std::vector<std::any> list{std::any(snapshot), std::any(),         std::any(),
                               std::any(body),     std::any(snapshot), std::any(std::string("A/B/C"))};
    std::any read =
        Serialize::DeserializeObject(Serialize::SerializeObject(list), typeid(std::vector<std::any>));
    const auto& items = As<std::vector<std::any>>(read);
    ASSERT_EQ(items.size(), list.size());
    EXPECT_EQ(As<TransformSerializer>(items[0]).parent, "A/B/C");
    EXPECT_EQ(As<TransformSerializer>(items[4]).rotation.StoredType(), snapshot.rotation.StoredType());
    EXPECT_FALSE(items[1].has_value());
    EXPECT_FALSE(items[2].has_value());
    EXPECT_TRUE(As<Rigidbody2DSerializer>(items[3]).autoMass);
    EXPECT_EQ(As<std::string>(items[5]), "A/B/C");
}

}  // namespace
}  // namespace Ostrello::Serialization
