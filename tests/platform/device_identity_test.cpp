/*
 * Checks that a device id is created on first load, stored in the data folder and reused from then
 * on. Damaged ids are replaced and unreadable ones are left in place, with one warning in either
 * case. Every test works in temporary folders, so ids do not carry over between them.
 */
#include <sys/utsname.h>

#include <gtest/gtest.h>

#include "platform/device_identity.h"
#include "platform/temporary_folder.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using Engine::DeviceIdentity;
using Engine::Log::Level;

// Capital letters fail this check, in line with the damaged samples below.
bool IsId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(DeviceIdentity, MakesTheIdOnceAndKeepsIt) {
    Testing::TemporaryFolder data;
    Testing::TemporaryFolder other;
    DeviceIdentity first = DeviceIdentity::Load(data.Path(), "org.example.ambergrove", "1.2.3");
    EXPECT_TRUE(IsId(first.deviceId)) << first.deviceId;
    EXPECT_EQ(Testing::ReadWhole(data / DeviceIdentity::FileName), first.deviceId + "\n");
    // The other arguments differ from the first load, so the id depends on the folder's contents
    // and not on the application or version.
    EXPECT_EQ(DeviceIdentity::Load(data.Path(), "a", "b").deviceId, first.deviceId);
    EXPECT_NE(DeviceIdentity::Load(other.Path(), "a", "b").deviceId, first.deviceId);

    EXPECT_EQ(first.applicationId, "org.example.ambergrove");
    EXPECT_EQ(first.version, "1.2.3");
    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    // Only the beginning is compared, which leaves room for further text after the release.
    EXPECT_TRUE(first.operatingSystem.starts_with(std::string(names.sysname) + " " + names.release))
        << first.operatingSystem;
}

TEST(DeviceIdentity, ADamagedIdIsReplaced) {
    // The third sample is one digit short, at 31, and the fourth has the right length but uses
    // capitals.
    for (const char* damaged :
         {"", "not an id\n", "0123456789abcdef0123456789abcde\n", "0123456789ABCDEF0123456789ABCDEF\n"}) {
        SCOPED_TRACE(damaged);
        Testing::LogCapture log;
        Testing::TemporaryFolder data;
        Testing::WriteWhole(data / DeviceIdentity::FileName, damaged);
        std::string id = DeviceIdentity::Load(data.Path(), "a", "b").deviceId;
        EXPECT_TRUE(IsId(id)) << id;
        EXPECT_EQ(Testing::ReadWhole(data / DeviceIdentity::FileName), id + "\n");
        EXPECT_EQ(log.Count(Level::Warning), 1);
    }
}

// An id that cannot be read may still be there, so it is not written over; the run goes on.
TEST(DeviceIdentity, AnUnreadableIdIsLeftAlone) {
    Testing::LogCapture log;
    Testing::TemporaryFolder data;
    // A folder under the file's name makes reading fail whatever the user's permissions are.
    fs::create_directory(data / DeviceIdentity::FileName);
    std::string id = DeviceIdentity::Load(data.Path(), "a", "b").deviceId;
    EXPECT_TRUE(IsId(id));
    EXPECT_TRUE(fs::is_directory(data / DeviceIdentity::FileName));
    EXPECT_EQ(log.Count(Level::Warning), 1);
}

}  // namespace
