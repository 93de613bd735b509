#include "engine/audio/audio_clip.h"

#include <cstring>
#include <optional>
#include <string>

#include "base/log.h"
#include "engine/audio/note_list.h"

namespace Engine {
namespace {

// What stands in for a file that cannot be read: a tenth of a second of silence.
constexpr int PlaceholderFrequency = 22050;
constexpr std::size_t PlaceholderFrames = PlaceholderFrequency / 10;

struct Pcm {
    std::vector<std::int16_t> samples;
    int channels = 0;
    int frequency = 0;
};

std::uint32_t ReadU32(std::span<const std::byte> bytes, std::size_t at) {
    return std::to_integer<std::uint32_t>(bytes[at]) | std::to_integer<std::uint32_t>(bytes[at + 1]) << 8 |
           std::to_integer<std::uint32_t>(bytes[at + 2]) << 16 |
           std::to_integer<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(std::to_integer<std::uint16_t>(bytes[at]) |
                                      std::to_integer<std::uint16_t>(bytes[at + 1]) << 8);
}

bool HasTag(std::span<const std::byte> bytes, std::size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// RIFF/WAVE, little-endian: a "fmt " chunk (PCM, 1 or 2 channels, 16 bits) before the "data" chunk.
// Chunks are padded to an even size; unknown chunks are skipped.
std::optional<Pcm> ReadWav(std::span<const std::byte> bytes, std::string& problem) {
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        problem = "not a RIFF WAVE file";
        return std::nullopt;
    }
    Pcm pcm;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::size_t size = ReadU32(bytes, at + 4);
        std::size_t body = at + 8;
        if (size > bytes.size() - body) {
            problem = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (HasTag(bytes, at, "fmt ")) {
            if (size < 16) {
                problem = "the format chunk is too short";
                return std::nullopt;
            }
            std::uint16_t format = ReadU16(bytes, body);
            pcm.channels = ReadU16(bytes, body + 2);
            pcm.frequency = static_cast<int>(ReadU32(bytes, body + 4));
            std::uint16_t bits = ReadU16(bytes, body + 14);
            if (format != 1 || bits != 16 || (pcm.channels != 1 && pcm.channels != 2) || pcm.frequency <= 0 ||
                pcm.frequency > 384000) {
                problem = "only 16-bit PCM in one or two channels is played";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (HasTag(bytes, at, "data")) {
            if (!haveFormat) {
                problem = "the data comes before the format";
                return std::nullopt;
            }
            std::size_t frameBytes = 2 * static_cast<std::size_t>(pcm.channels);
            std::size_t count = size / frameBytes * static_cast<std::size_t>(pcm.channels);
            pcm.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                pcm.samples[i] = static_cast<std::int16_t>(ReadU16(bytes, body + 2 * i));
            return pcm;
        }
        at = body + size + (size & 1);
    }
    problem = haveFormat ? "there is no data chunk" : "there is no format chunk";
    return std::nullopt;
}

}  // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>&) {}

std::unique_ptr<AudioClip> AudioClip::FromBytes(std::string_view fileName, std::span<const std::byte> bytes) {
    std::string problem;
    std::optional<Pcm> pcm = ReadWav(bytes, problem);
    if (!pcm) {
        Log::Error("{}: cannot be played: {}; a short silence stands in for it", fileName, problem);
        return FromSamples(fileName, std::vector<std::int16_t>(PlaceholderFrames), 1, PlaceholderFrequency);
    }
    return FromSamples(fileName, std::move(pcm->samples), pcm->channels, pcm->frequency);
}

std::unique_ptr<AudioClip> AudioClip::FromNoteList(std::string_view fileName, std::string_view text) {
    std::optional<NoteList> notes = NoteList::Parse(fileName, text);
    if (!notes) {
        Log::Error("{}: cannot be played; a short silence stands in for it", fileName);
        return FromSamples(fileName, std::vector<std::int16_t>(PlaceholderFrames), 1, PlaceholderFrequency);
    }
    NoteList::Rendering rendering = notes->Render();
    if (rendering.peak > NoteList::Headroom)
        Log::Warning("{}: the mix peaks at {:.2f} of full scale and was made quieter to fit", fileName,
                     rendering.peak);
    return FromSamples(fileName, std::move(rendering.samples), 2, NoteList::Frequency);
}

std::vector<std::byte> AudioClip::ToWav() const {
    std::vector<std::byte> bytes;
    auto put32 = [&bytes](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::byte>(value >> shift));
    };
    auto put16 = [&bytes](std::uint16_t value) {
        bytes.push_back(static_cast<std::byte>(value));
        bytes.push_back(static_cast<std::byte>(value >> 8));
    };
    auto tag = [&bytes](const char* fourCharacters) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::byte>(fourCharacters[i]));
    };
    auto dataSize = static_cast<std::uint32_t>(samples_.size() * 2);
    tag("RIFF");
    put32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(static_cast<std::uint16_t>(channels_));
    put32(static_cast<std::uint32_t>(frequency_));
    put32(static_cast<std::uint32_t>(frequency_ * channels_ * 2));
    put16(static_cast<std::uint16_t>(channels_ * 2));
    put16(16);
    tag("data");
    put32(dataSize);
    bytes.reserve(bytes.size() + dataSize);
    for (std::int16_t sample : samples_) put16(static_cast<std::uint16_t>(sample));
    return bytes;
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string_view clipName,
                                                  std::vector<std::int16_t> samples, int channels,
                                                  int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::string(clipName);
    clip->channels_ = channels == 2 ? 2 : 1;
    clip->frequency_ = frequency > 0 ? frequency : PlaceholderFrequency;
    samples.resize(samples.size() / static_cast<std::size_t>(clip->channels_) *
                   static_cast<std::size_t>(clip->channels_));
    clip->samples_ = std::move(samples);
    return clip;
}

}  // namespace Engine
