#include <any>
#include <memory>

#include <gtest/gtest.h>

#include "base/maths.h"
#include "foundation/serialization/serialize.h"
#include "foundation/serialization/value_records.h"
#include "platform/clock.h"
#include "platform/preference_store.h"
#include "platform/temporary_folder.h"
#include "support/log_capture.h"

namespace Ostrello::Serialization {
namespace {

class SerializeStore : public testing::Test {
protected:
    Testing::TemporaryFolder folder;
    Engine::ManualClock clock{{}};
    Engine::PreferenceStore store{folder.Path(), clock};
    Testing::LogCapture log;
};

TEST_F(SerializeStore, SavedValuesLoadBack) {
    std::string text = Serialize::Save(store, "Position", Engine::Vector3(1, 2, 3));
    EXPECT_EQ(store.GetString("Position"), text);
    EXPECT_EQ(std::any_cast<Engine::Vector3>(Serialize::Load(store, "Position", typeid(Engine::Vector3))),
              Engine::Vector3(1, 2, 3));
    Serialize::Clear(store, "Position");
    EXPECT_FALSE(store.HasKey("Position"));
}

TEST_F(SerializeStore, MissingAndEmptyKeysGiveNone) {
    EXPECT_FALSE(Serialize::Load(store, "Never", typeid(Engine::Vector3)).has_value());
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error,
                             "Prefs tag Never does not exist, you must make sure it exists before trying to "
                             "deserialize an object"));
    log.Clear();
    store.SetString("Empty", "");
    EXPECT_FALSE(Serialize::Load(store, "Empty", typeid(Engine::Vector3)).has_value());
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0);
}

TEST_F(SerializeStore, AFailedWriteKeepsTheOldText) {
    store.SetString("Kept", "old");
    struct Unregistered {
        int x = 0;
    };
    EXPECT_ANY_THROW(Serialize::Save(store, "Kept", Unregistered{}));
    EXPECT_EQ(store.GetString("Kept"), "old");
}

}  // namespace
}  // namespace Ostrello::Serialization
