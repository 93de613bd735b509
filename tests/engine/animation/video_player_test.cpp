/*
 * Plays small GIFs built in memory and checks the frame shown, the clock and the events. MakeGif
 * writes the bytes, MakePlayer turns them into a clip and a player, and the player's events land
 * in `events_` in the order they fire. The tests then step the world by chosen times and compare
 * the frame index and the first pixel. Broken input goes the same way and must end in a single
 * error event.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "animation_fixture.h"

#include "engine/animation/video_player.h"

namespace {

using Engine::VideoPlayer;

struct Rgb {
    std::uint8_t r, g, b;
};

// A GIF of 2 x 2 pixels whose frames are each filled with one colour of `palette` (up to 4) and
// last `delaysMs` each. Every pixel's code follows a clear code, so codes stay 3 bits wide.
std::string MakeGif(const std::vector<Rgb>& palette,
                    const std::vector<std::pair<int, int>>& framesOfColourAndDelay) {
    std::string gif = "GIF89a";
    // GIF stores its 16-bit numbers low byte first, so 2 becomes the bytes 2, 0.
    auto put16 = [&](int value) {
        gif += static_cast<char>(value & 0xFF);
        gif += static_cast<char>((value >> 8) & 0xFF);
    };
    put16(2);
    put16(2);
    gif += static_cast<char>(0xF1);  // a global table of 4 colours
    // Zero bytes are appended as characters: appended as a string literal, a zero would end the
    // text and add nothing.
    gif += '\0';
    gif += '\0';
    // The header promises four colours, so a shorter palette is filled up with black; otherwise
    // the reader would take the frame data for colours.
    for (int i = 0; i < 4; ++i) {
        Rgb colour =
            i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : Rgb{0, 0, 0};
        gif += static_cast<char>(colour.r);
        gif += static_cast<char>(colour.g);
        gif += static_cast<char>(colour.b);
    }
    for (auto [colour, delayMs] : framesOfColourAndDelay) {
        gif += "\x21\xF9\x04";
        gif += '\x04';  // leave the frame in place
        // GIF counts delays in hundredths of a second: 100 ms is written as 10, and anything below
        // 10 ms is lost.
        put16(delayMs / 10);
        gif += '\0';
        gif += '\0';
        gif += '\x2C';
        put16(0);
        put16(0);
        put16(2);
        put16(2);
        gif += '\0';
        gif += '\x02';  // smallest code size
        // Four pixels, each as clear (4) and the colour: 24 bits, packed from the low bit.
        std::uint32_t bits = 0;
        int count = 0;
        std::string data;
        // Adds a 3-bit code above the bits still waiting and moves out each full byte. For colour
        // 1 the codes 4, 1, 4 make 4 + 8 + 256 = 268 in 9 bits: byte 12 goes out and a single 1
        // bit waits.
        auto code = [&](std::uint32_t value) {
            bits |= value << count;
            count += 3;
            while (count >= 8) {
                data += static_cast<char>(bits & 0xFF);
                bits >>= 8;
                count -= 8;
            }
        };
        for (int pixel = 0; pixel < 4; ++pixel) {
            code(4);
            code(static_cast<std::uint32_t>(colour));
        }
        code(5);  // end of information
        // The eight pixel codes fill three bytes exactly, so the end code's 3 bits are left over
        // and need a fourth byte.
        if (count > 0) data += static_cast<char>(bits & 0xFF);
        gif += static_cast<char>(data.size());
        gif += data;
        gif += '\0';
    }
    gif += '\x3B';
    return gif;
}

class VideoTest : public Testing::AnimationTest {
protected:
    // The fixture owns the clip and the player only points to it. The handlers are subscribed
    // before the caller can call Play, so the "started" event is not missed.
    VideoPlayer& MakePlayer(std::string bytes) {
        clip_ = Engine::VideoClip::FromBytes(std::move(bytes));
        auto& player = Create("Screen").AddComponent<VideoPlayer>();
        player.clip = clip_.get();
        player.started.Subscribe(nullptr, [this] { events_.push_back("started"); });
        player.loopPointReached.Subscribe(nullptr, [this] { events_.push_back("loop"); });
        player.errorReceived.Subscribe(
            nullptr, [this](const std::string& why) { events_.push_back("error: " + why); });
        return player;
    }
    // Copies red, green, blue and alpha of the first pixel, which speaks for the whole frame as
    // frames have one colour. The player must be showing a frame: there have to be four bytes to
    // read.
    static std::vector<std::uint8_t> FirstPixel(const VideoPlayer& player) {
        auto pixels = player.FramePixels();
        return {pixels.begin(), pixels.begin() + 4};
    }

    std::unique_ptr<Engine::VideoClip> clip_;
    std::vector<std::string> events_;
};

// The frames cover 0 to 0.1 s, 0.1 to 0.3 s and 0.3 to 0.4 s. The steps reach 0.15, 0.25, 0.35 and
// 0.45 s, the last being 0.05 s into the second pass.
TEST_F(VideoTest, AGifPlaysFrameByFrameAndLoopsWithItsEvent) {
    VideoPlayer& player =
        MakePlayer(MakeGif({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, {{0, 100}, {1, 200}, {2, 100}}));
    player.playOnAwake = false;
    player.loop = true;
    player.Play();
    EXPECT_EQ(events_, (std::vector<std::string>{"started"}));
    ASSERT_EQ(player.FrameCount(), 3);
    EXPECT_EQ(player.Width(), 2);
    EXPECT_EQ(player.Height(), 2);
    EXPECT_DOUBLE_EQ(player.Length(), 0.4);
    EXPECT_EQ(FirstPixel(player), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    Step(1, 0.15);
    EXPECT_EQ(player.Frame(), 1);
    EXPECT_EQ(FirstPixel(player), (std::vector<std::uint8_t>{0, 255, 0, 255}));
    Step(1, 0.1);
    EXPECT_EQ(player.Frame(), 1);  // the second frame lasts 0.2 s
    Step(1, 0.1);
    EXPECT_EQ(player.Frame(), 2);
    EXPECT_EQ(FirstPixel(player), (std::vector<std::uint8_t>{0, 0, 255, 255}));
    Step(1, 0.1);  // 0.45 s: the second pass has begun
    EXPECT_EQ(player.Frame(), 0);
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "loop"}));
    EXPECT_TRUE(player.IsPlaying());

    player.Pause();
    Step(1, 0.2);
    EXPECT_EQ(player.Frame(), 0);
    // Seeking changes the frame at once, without a step and while paused.
    player.SetTime(0.35);
    EXPECT_EQ(player.Frame(), 2);
    player.loop = false;
    player.Play();
    Step(1, 0.1);
    EXPECT_FALSE(player.IsPlaying());  // a clip that does not loop stops on its last frame
    EXPECT_EQ(player.Frame(), 2);
    EXPECT_EQ(events_.back(), "loop");
}

TEST_F(VideoTest, ABrokenGifIsAnError) {
    std::string gif = MakeGif({{255, 0, 0}}, {{0, 100}});
    // The first case needs its length given because it contains a zero byte. The second ends
    // inside the colour table, which takes bytes 13 to 24.
    for (const std::string& bytes :
         {std::string("GIF89a\x02\x00garbage", 15), gif.substr(0, 20), std::string()}) {
        events_.clear();
        VideoPlayer& player = MakePlayer(bytes);
        player.Play();
        Step();
        // Exactly one event: neither a "started" before the error nor a second error from the step
        // after Play.
        ASSERT_EQ(events_.size(), 1u);
        EXPECT_EQ(events_[0].rfind("error: the video cannot be decoded", 0), 0u) << events_[0];
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_TRUE(player.FramePixels().empty());
    }
}

}  // namespace
