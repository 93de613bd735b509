#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/animation_curve.h"
#include "base/base64.h"
#include "base/color.h"
#include "base/gzip.h"
#include "foundation/serialization/animation_curve_serializable.h"
#include "foundation/serialization/serialization_error.h"
#include "foundation/serialization/serialize.h"
#include "foundation/serialization/value_records.h"
#include "sample_records.h"
#include "stream_samples.h"
#include "support/log_capture.h"

namespace Ostrello::Serialization {
namespace {

class SpecialTypes : public testing::Test {
protected:
    void SetUp() override { SampleRecords::Register(); }
    Testing::LogCapture log;
};

TEST_F(SpecialTypes, AVectorIsStoredAsItsRecordAndReadBackEitherWay) {
    std::string text = Serialize::SerializeObject(Engine::Vector3(1, 2, 3));
    EXPECT_EQ(text, StreamSamples::All().at("float3").text);
    EXPECT_EQ(std::any_cast<Engine::Vector3>(Serialize::DeserializeObject(text, typeid(Engine::Vector3))),
              Engine::Vector3(1, 2, 3));
    const auto record = std::any_cast<Float3>(Serialize::DeserializeObject(text, typeid(Float3)));
    EXPECT_EQ(record.ToVector3(), Engine::Vector3(1, 2, 3));
    EXPECT_THROW(Serialize::DeserializeObject(text, typeid(Engine::Vector2)), InvalidCastError);
}

TEST_F(SpecialTypes, TheStoredTypeDecidesBetweenRotationAndVector) {
    Engine::Quaternion rotation = Engine::Quaternion(0.5f, 0.5f, 0.5f, 0.5f);
    std::any back =
        Serialize::DeserializeObject(Serialize::SerializeObject(rotation), typeid(Engine::Vector4));
    EXPECT_EQ(std::any_cast<Engine::Quaternion>(back), rotation);
    Engine::Vector4 vector(1, 2, 3, 4);
    back = Serialize::DeserializeObject(Serialize::SerializeObject(vector), typeid(Engine::Quaternion));
    EXPECT_EQ(std::any_cast<Engine::Vector4>(back), vector);
    EXPECT_THROW(Float4(1, 2, 3, 4).ToSavedType(), std::invalid_argument);
}

TEST_F(SpecialTypes, EveryEngineValueRoundTrips) {
    auto roundTrip = [](const std::any& value) {
        return Serialize::DeserializeObject(Serialize::SerializeObject(value), value.type());
    };
    EXPECT_EQ(std::any_cast<Engine::Vector2>(roundTrip(Engine::Vector2(1.5f, -2))),
              Engine::Vector2(1.5f, -2));
    EXPECT_EQ(std::any_cast<Engine::Vector2Int>(roundTrip(Engine::Vector2Int(3, -4))),
              Engine::Vector2Int(3, -4));
    EXPECT_EQ(std::any_cast<Engine::Vector3Int>(roundTrip(Engine::Vector3Int(3, -4, 5))),
              Engine::Vector3Int(3, -4, 5));
    Engine::Color color{0.25f, 0.5f, 0.75f, 1};
    EXPECT_EQ(std::any_cast<Engine::Color>(roundTrip(color)), color);
    Engine::Keyframe key{0.5f, 0.8f, 2, 3};
    EXPECT_EQ(std::any_cast<Engine::Keyframe>(roundTrip(key)), key);
}

TEST_F(SpecialTypes, ACurveKeepsKeysAndWrapModes) {
    Engine::AnimationCurve curve({{0, 0, 0, 1}, {0.5f, 0.8f, 2, 3}, {1, 1, 4, 0}});
    curve.preWrap = Engine::CurveWrap::Loop;
    curve.postWrap = Engine::CurveWrap::PingPong;
    std::string text = Serialize::SerializeObject(curve);
    EXPECT_EQ(text, StreamSamples::All().at("curve").text);
    EXPECT_EQ(std::any_cast<Engine::AnimationCurve>(
                  Serialize::DeserializeObject(text, typeid(Engine::AnimationCurve))),
              curve);
}

TEST_F(SpecialTypes, TypesOutsideTheTableAreNotSupported) {
    EXPECT_TRUE(Serialize::Convertable(typeid(Engine::Color)));
    EXPECT_FALSE(Serialize::Convertable(typeid(Float3)));
    EXPECT_THROW(Serialize::SerializeSpecialObject(std::any(1)), NotSupportedError);
    EXPECT_THROW(Serialize::ConvertToSpecialType(typeid(int)), NotSupportedError);
    EXPECT_THROW(Serialize::DeserializeSpecialObject(std::any(Float3()), typeid(int)), NotSupportedError);
    EXPECT_THROW(Serialize::SerializeObject(std::any()), std::invalid_argument);
    struct Unregistered {
        int x = 0;
    };
    EXPECT_THROW(Serialize::SerializeObject(Unregistered{}), SerializationError);
    EXPECT_THROW(Serialize::SerializeObject(std::any(Unregistered{})), SerializationError);
}

TEST_F(SpecialTypes, IntegerRecords) {
    EXPECT_EQ(Int2(Engine::Vector2(2.9f, -2.9f)), Int2(2, -2));
    EXPECT_EQ(Int2(1, 2) * 3, Int2(3, 6));
    EXPECT_EQ(Int3(1, 2, -3) * 3, Int3(3, 6, -9));
    EXPECT_FALSE(Int2(1, 2).Equals(std::string("1, 2")));
    EXPECT_FALSE(Int2(1, 2).Equals(std::any()));
    EXPECT_TRUE(Int2(1, 2).Equals(Int2(1, 2)));
    EXPECT_EQ(Int2(0, 0).GetHashCode(), 8993);
    EXPECT_EQ(Int3(0, 0, 0).GetHashCode(), 206839);
    EXPECT_EQ(Int3(Engine::Vector3(1e20f, -0.5f, 7.9f)), Int3(INT32_MAX, 0, 7));
}

TEST_F(SpecialTypes, CompressedTextIsGzipOfTheSameStream) {
    const SampleRecords::SerializableTreeData tree = SampleRecords::SampleTree();
    std::string text = Serialize::SerializeObject(tree, true);
    auto bytes = Engine::Base64::Decode(text).value();
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0x1F);
    EXPECT_EQ(bytes[1], 0x8B);
    EXPECT_EQ(Engine::Base64::Encode(Engine::Gzip::Decompress(bytes, 1 << 20).value()),
              StreamSamples::All().at("tree").text);
    auto read = std::any_cast<SampleRecords::SerializableTreeData>(
        Serialize::DeserializeObject(text, typeid(SampleRecords::SerializableTreeData), true));
    EXPECT_EQ(read.upgrades.at(1).upgradeNodePosition.y, -255);
}

std::string Base64Of(std::string_view text) {
    return Engine::Base64::Encode({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST_F(SpecialTypes, OldXmlValuesAreReadAfterTheBinaryReaderGivesUp) {
    std::string xml = Base64Of("<Float3><x>1</x><y>2.5</y><z>-3</z></Float3>");
    EXPECT_EQ(std::any_cast<Engine::Vector3>(Serialize::DeserializeObject(xml, typeid(Engine::Vector3))),
              Engine::Vector3(1, 2.5f, -3));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "Attempting to fix exception: "));

    std::string tree = Base64Of(
        "<SerializableTreeData><id>7</id><seed>abc</seed><upgrades><u><id>3</id><upgradeNodePosition><x>4</x>"
        "</upgradeNodePosition></u></upgrades></SerializableTreeData>");
    auto read = std::any_cast<SampleRecords::SerializableTreeData>(
        Serialize::DeserializeObject(tree, typeid(SampleRecords::SerializableTreeData)));
    EXPECT_EQ(read.id, 7);
    EXPECT_EQ(read.seed, "abc");
    ASSERT_EQ(read.upgrades.size(), 1u);
    EXPECT_EQ(read.upgrades[0].upgradeNodePosition.x, 4);

    std::string list = Base64Of("<List><i type=\"int\">5</i><i>Oak</i></List>");
    auto items = std::any_cast<std::vector<std::any>>(
        Serialize::DeserializeObject(list, typeid(std::vector<std::any>)));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(items[0]), 5);
    EXPECT_EQ(std::any_cast<std::string>(items[1]), "Oak");
}

TEST_F(SpecialTypes, TextNeitherReaderUnderstandsFails) {
    EXPECT_THROW(Serialize::DeserializeObject("not base64!", typeid(Engine::Vector3)), FormatError);
    EXPECT_THROW(Serialize::DeserializeObject(Base64Of("garbage"), typeid(Engine::Vector3)),
                 SerializationError);
    EXPECT_THROW(
        Serialize::DeserializeObject(Base64Of("<Float3><x>one</x></Float3>"), typeid(Engine::Vector3)),
        SerializationError);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 2);
}

}  // namespace
}  // namespace Ostrello::Serialization
