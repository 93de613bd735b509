/*
 * Checks how audio clips are read from WAV data, either from bytes in memory or from a file on
 * disk. The two ways fail differently: FromBytes still returns a clip, a short silence, and logs
 * an error, while FromWavFile returns null and leaves the sound to its caller. The log is
 * therefore checked as closely as the samples.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_fixture.h"
#include "platform/temporary_folder.h"
#include "support/log_capture.h"

namespace {

using Testing::Wav;

TEST(AudioClips, AWavFileGivesItsSamplesChannelsAndLength) {
    std::vector<std::int16_t> samples = {1, -1, 300, -300, 32767, -32768};
    auto clip = Engine::AudioClip::FromBytes("sounds/chime.wav", Wav(samples, 2, 22050));
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    // A frame is one sample for each channel, so six samples in two channels are three frames. The
    // length counts frames, not samples.
    EXPECT_EQ(clip->Frames(), 3u);
    EXPECT_DOUBLE_EQ(clip->Length(), 3.0 / 22050);
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), clip->Samples().begin(), clip->Samples().end()));
}

TEST(AudioClips, ABrokenFileGivesAShortSilenceAndAnErrorNamingIt) {
    std::vector<std::int16_t> tone = Testing::Tone(440, 0.05, 0.5, 8000);
    std::vector<std::byte> truncated = Wav(tone, 1, 8000);
    // The header still announces all 800 bytes of the 400 samples, but only 378 bytes follow its
    // 44.
    truncated.resize(truncated.size() / 2);
    // Longer than a WAV header, so it has to be refused for its content and not for its size.
    std::vector<std::byte> notWav(64, std::byte{0x41});
    struct Case {
        const char* what;
        std::vector<std::byte> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not a WAV file", notWav},
        {"8-bit samples", Wav(tone, 1, 8000, 1, 8)},
        {"floating-point samples", Wav(tone, 1, 8000, 3, 16)},
        {"three channels", Wav(tone, 3, 8000)},
        {"cut short", truncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so that the count of one error belongs to this file alone.
        Testing::LogCapture log;
        auto clip = Engine::AudioClip::FromBytes("sounds/broken.wav", c.bytes);
        EXPECT_EQ(log.Count(Engine::Log::Level::Error), 1);
        EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "sounds/broken.wav"));
        EXPECT_GT(clip->Length(), 0);
        EXPECT_LT(clip->Length(), 0.5);
        EXPECT_TRUE(
            std::all_of(clip->Samples().begin(), clip->Samples().end(), [](auto s) { return s == 0; }));
    }
}

// A rendering on disk is played in place: the same samples as its bytes give, still there once the
// device has its copy and the pages have gone, and after the file itself has been removed.
TEST(AudioClips, AWavFilePlayedInPlaceKeepsItsSamplesAfterTheyAreUploaded) {
    Testing::TemporaryFolder folder;
    std::vector<std::int16_t> tone = Testing::Tone(440, 0.4, 0.5, 22050);  // an even count: stereo frames
    std::vector<std::byte> wav = Wav(tone, 2, 22050);
    Testing::WriteWhole(folder / "tone.wav",
                        std::string(reinterpret_cast<const char*>(wav.data()), wav.size()));

    // One capture serves the whole test and its warnings add up. The missing file must therefore
    // be tried before the unreadable ones, while the list of warnings is still empty.
    Testing::LogCapture log;
    auto clip = Engine::AudioClip::FromWavFile("sounds/tone.notes", folder / "tone.wav");
    ASSERT_TRUE(clip);
    // Asks the clip for its samples anew at each call, so it also reads them after Uploaded and
    // after the file's removal.
    auto same = [&] {
        return std::equal(tone.begin(), tone.end(), clip->Samples().begin(), clip->Samples().end());
    };
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Frames(), tone.size() / 2);
    EXPECT_TRUE(same());
    clip->Uploaded();
    EXPECT_TRUE(same());
    std::filesystem::remove(folder / "tone.wav");
    clip->Uploaded();
    EXPECT_TRUE(same());
    EXPECT_TRUE(log.Messages(Engine::Log::Level::Warning).empty());

    // Missing: nothing to say, the caller makes the sound otherwise. Not a WAV file: a warning.
    EXPECT_FALSE(Engine::AudioClip::FromWavFile("sounds/gone.notes", folder / "gone.wav"));
    EXPECT_TRUE(log.Messages(Engine::Log::Level::Warning).empty());
    Testing::WriteWhole(folder / "empty.wav", "");
    EXPECT_FALSE(Engine::AudioClip::FromWavFile("sounds/empty.notes", folder / "empty.wav"));
    // 60 bytes hold the whole 44-byte header but only 16 bytes of the samples it announces.
    Testing::WriteWhole(folder / "cut.wav", std::string(reinterpret_cast<const char*>(wav.data()), 60));
    EXPECT_FALSE(Engine::AudioClip::FromWavFile("sounds/cut.notes", folder / "cut.wav"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "sounds/cut.notes"));
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0);
}

}  // namespace
