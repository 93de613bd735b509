#include <gtest/gtest.h>

#include <string>

#include "app/registration.h"
#include "engine/content/content_library.h"
#include "engine/registration.h"
#include "support/log_capture.h"

namespace {

// Everything under content/ loads with every class of the game known, without a single error.
TEST(ShippedContent, LoadsWithoutAnError) {
    Ambergrove::RegisterEverything();
    Testing::LogCapture log;
    Engine::ContentLibrary library;
    Engine::AddEngineImporters(library);
    ASSERT_TRUE(library.LoadFolder(AMBERGROVE_SOURCE_DIR "/content"));
    for (const std::string& message : log.Messages(Engine::Log::Level::Error)) ADD_FAILURE() << message;
    EXPECT_EQ(library.ErrorCount(), 0);
}

}  // namespace
