#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/note_list.h"
#include "engine/content/content_library.h"
#include "engine/registration.h"
#include "platform/temporary_folder.h"
#include "support/log_capture.h"

namespace {

using Engine::NoteList;
using Level = Engine::Log::Level;

std::vector<int> Left(const NoteList::Rendering& rendering) {
    std::vector<int> left;
    for (std::size_t i = 0; i < rendering.samples.size(); i += 2) left.push_back(rendering.samples[i]);
    return left;
}

TEST(NoteLists, ANoteSoundsAtItsPitchForItsLength) {
    struct Case {
        const char* pitch;
        double hz;
    };
    const Case cases[] = {{"A4", 440.0}, {"C4", 261.63}, {"F#3", 185.0}, {"Bb2", 116.54}};
    for (const Case& c : cases) {
        auto notes = NoteList::Parse("tone", std::string("voice bass\ntempo 120\n0 2 ") + c.pitch);
        ASSERT_TRUE(notes) << c.pitch;
        std::vector<int> left = Left(notes->Render());
        // Two beats at 120 a minute, and the bass's short tail.
        EXPECT_NEAR(left.size() / double(NoteList::Frequency), 1.0 + 0.35, 0.01) << c.pitch;
        // Upward zero crossings over the held middle of the note give its frequency.
        int crossings = 0;
        const std::size_t from = NoteList::Frequency / 4, to = NoteList::Frequency * 3 / 4;
        for (std::size_t i = from; i < to; ++i) crossings += left[i - 1] < 0 && left[i] >= 0;
        EXPECT_NEAR(crossings / 0.5, c.hz, c.hz * 0.01) << c.pitch;
        EXPECT_EQ(left.back(), 0) << c.pitch << " should have died away";
    }
}

TEST(NoteLists, ALoopIsItsLengthAndItsTailsCarryOnAtItsStart) {
    auto notes = NoteList::Parse("loop", "beats 4\nloop\nvoice bell\nvolume 0.5\n0 1 E5\n3 1 C5");
    ASSERT_TRUE(notes);
    NoteList::Rendering rendering = notes->Render();
    std::vector<int> left = Left(rendering);
    ASSERT_EQ(left.size(), std::size_t{4 * NoteList::Frequency});
    // The bell struck at beat 3 still rings at the end, so the start holds its tail as well as the
    // new note: the join is no bigger a step than the rest of the loop takes.
    int largestStep = 0;
    for (std::size_t i = 1; i < left.size(); ++i)
        largestStep = std::max(largestStep, std::abs(left[i] - left[i - 1]));
    EXPECT_LE(std::abs(left.front() - left.back()), largestStep);
    EXPECT_NE(left.back(), 0);
    auto once = NoteList::Parse("once", "voice bell\nvolume 0.5\n0 1 E5");
    EXPECT_NE(Left(once->Render())[NoteList::Frequency / 2], left[NoteList::Frequency / 2])
        << "the start of the loop should also hold the last bell's tail";
}

TEST(NoteLists, AMixTooLoudIsMadeQuieterSoNothingClips) {
    std::string text = "voice bass\nvolume 1\n";
    for (int i = 0; i < 8; ++i) text += "0 1 C3\n";
    Testing::LogCapture log;
    auto clip = Engine::AudioClip::FromNoteList("sounds/loud.notes", text);
    ASSERT_EQ(log.Messages(Level::Warning).size(), 1u);
    EXPECT_NE(log.Messages(Level::Warning)[0].find("sounds/loud.notes"), std::string::npos);
    std::int16_t peak = 0;
    for (std::int16_t sample : clip->Samples())
        peak = std::max<std::int16_t>(peak, static_cast<std::int16_t>(std::abs(sample)));
    EXPECT_LE(peak, std::lround(NoteList::Headroom * 32767));
    EXPECT_GT(peak, std::lround(0.8 * NoteList::Headroom * 32767));
    EXPECT_EQ(clip->Channels(), 2);
}

TEST(NoteLists, WhatIsNotANoteListIsAnErrorNamingTheLineAndGivesASilence) {
    const char* cases[] = {
        "0 1 H4",                 // not a pitch
        "0 0 C4",                 // no length
        "0 1",                    // no pitch
        "voice trumpet\n0 1 C4",  // not a voice
        "volume 2\n0 1 C4",       // out of range
        "tempo\n0 1 C4",          // a setting without its number
        "loop\n0 1 C4",           // a loop without its length
        "beats 4\nloop\n4 1 C4",  // a note after the loop's end
        "play C4",                // neither setting nor note
    };
    for (const char* text : cases) {
        Testing::LogCapture log;
        EXPECT_FALSE(NoteList::Parse("bad", text)) << text;
        ASSERT_FALSE(log.Messages(Level::Error).empty()) << text;
        EXPECT_NE(log.Messages(Level::Error)[0].find("bad line"), std::string::npos) << text;
        auto clip = Engine::AudioClip::FromNoteList("sounds/bad.notes", text);
        EXPECT_TRUE(std::all_of(clip->Samples().begin(), clip->Samples().end(),
                                [](std::int16_t s) { return s == 0; }));
    }
    Testing::LogCapture log;
    EXPECT_TRUE(NoteList::Parse("comments", "# a comment\nvoice pluck # and one after\n0 1 C#4 # sharp\n"));
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

}  // namespace

TEST(NoteLists, ARenderingMadeAheadOfTimeIsPlayedOnlyWhileItMatchesTheText) {
    Testing::TemporaryFolder rendered;
    const std::string text = "voice pluck\n0 1 C5";
    // A rendering that differs from what the text would give shows which one was played.
    auto marker = Engine::AudioClip::FromSamples("marker", std::vector<std::int16_t>(10, 1234), 1, 8000);
    std::filesystem::path made = rendered / NoteList::RenderingName("sounds/tick.notes", text);
    std::filesystem::create_directories(made.parent_path());
    std::vector<std::byte> wav = marker->ToWav();
    Testing::WriteWhole(made, std::string(reinterpret_cast<const char*>(wav.data()), wav.size()));

    // A rendering that cannot be read is made again from the text.
    const std::string tackText = text + " G5";
    Testing::WriteWhole(rendered / NoteList::RenderingName("sounds/tack.notes", tackText), "RIFF....WAVE");

    Testing::LogCapture log;
    Engine::ContentLibrary library;
    Engine::AddEngineImporters(library, rendered.Path());
    library.Load(
        {{"sounds/tick.notes", text}, {"sounds/tock.notes", text + " E5"}, {"sounds/tack.notes", tackText}});
    auto* tick = library.Find<Engine::AudioClip>("sounds/tick.notes");
    auto* tock = library.Find<Engine::AudioClip>("sounds/tock.notes");
    ASSERT_TRUE(tick && tock);
    EXPECT_EQ(tick->Frames(), 10u);
    EXPECT_EQ(tick->Samples()[0], 1234);
    EXPECT_EQ(tock->Frequency(), NoteList::Frequency);  // no rendering of its text: rendered as it loads
    EXPECT_GT(tock->Frames(), std::size_t{NoteList::Frequency});
    auto* tack = library.Find<Engine::AudioClip>("sounds/tack.notes");
    ASSERT_TRUE(tack);
    EXPECT_GT(tack->Frames(), std::size_t{NoteList::Frequency});
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "sounds/tack.notes"));
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0);
}
