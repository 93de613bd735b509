/*
 * Makes clips of 16-bit samples from WAV bytes, note lists or a mapped file, and writes samples
 * out as WAV. ReadWavLayout() checks a file and finds its samples, and ReadWav() copies them out.
 * FromWavFile() points into the mapped pages where it can; such a clip has `mapping_` set and
 * `samples_` empty, and Samples() chooses between the two. Every maker ends in FromSamples(),
 * which settles channels, rate and whole frames. Unreadable input gives silence from FromBytes()
 * and FromNoteList(), but null from FromWavFile().
 */
#include "engine/audio/audio_clip.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstring>
#include <optional>
#include <string>

#include "base/log.h"
#include "engine/audio/note_list.h"

namespace Engine {
namespace {

// What stands in for a file that cannot be read: a tenth of a second of silence.
constexpr int PlaceholderFrequency = 22050;
// 22050 / 10 gives 2205 frames, and as many samples, since the placeholder has one channel.
constexpr std::size_t PlaceholderFrames = PlaceholderFrequency / 10;

struct Pcm {
    std::vector<std::int16_t> samples;
    int channels = 0;
    int frequency = 0;
};

// Lowest byte first, whatever the machine's own order: 44 AC 00 00 (hex) gives 44100. The caller
// must have checked that four bytes are there.
std::uint32_t ReadU32(std::span<const std::byte> bytes, std::size_t at) {
    return std::to_integer<std::uint32_t>(bytes[at]) | std::to_integer<std::uint32_t>(bytes[at + 1]) << 8 |
           std::to_integer<std::uint32_t>(bytes[at + 2]) << 16 |
           std::to_integer<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(std::to_integer<std::uint16_t>(bytes[at]) |
                                      std::to_integer<std::uint16_t>(bytes[at + 1]) << 8);
}

// Compares exactly four bytes, so the caller must have checked that they are within the file.
bool HasTag(std::span<const std::byte> bytes, std::size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// Where a WAV file's samples lie: `count` samples of 16 bits from byte `offset`.
struct WavLayout {
    int channels = 0;
    int frequency = 0;
    std::size_t offset = 0;
    // Counts both channels: a stereo frame is two samples.
    std::size_t count = 0;
};

// RIFF/WAVE, little-endian: a "fmt " chunk (PCM, 1 or 2 channels, 16 bits) before the "data" chunk.
// Chunks are padded to an even size; unknown chunks are skipped.
std::optional<WavLayout> ReadWavLayout(std::span<const std::byte> bytes, std::string& problem) {
    // The length stated in bytes 4 to 7 is not read; the real size of `bytes` sets the bounds.
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        problem = "not a RIFF WAVE file";
        return std::nullopt;
    }
    WavLayout layout;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::size_t size = ReadU32(bytes, at + 4);
        std::size_t body = at + 8;
        // A subtraction cannot wrap here, as the loop keeps `body` within the file; `body + size`
        // could where std::size_t has 32 bits.
        if (size > bytes.size() - body) {
            problem = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (HasTag(bytes, at, "fmt ")) {
            // The fields read below end with byte 15. A longer chunk is accepted and its rest
            // skipped.
            if (size < 16) {
                problem = "the format chunk is too short";
                return std::nullopt;
            }
            std::uint16_t format = ReadU16(bytes, body);
            layout.channels = ReadU16(bytes, body + 2);
            // A rate beyond the range of int turns negative here and is refused below.
            layout.frequency = static_cast<int>(ReadU32(bytes, body + 4));
            std::uint16_t bits = ReadU16(bytes, body + 14);
            if (format != 1 || bits != 16 || (layout.channels != 1 && layout.channels != 2) ||
                layout.frequency <= 0 || layout.frequency > 384000) {
                problem = "only 16-bit PCM in one or two channels is played";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (HasTag(bytes, at, "data")) {
            if (!haveFormat) {
                problem = "the data comes before the format";
                return std::nullopt;
            }
            std::size_t frameBytes = 2 * static_cast<std::size_t>(layout.channels);
            layout.offset = body;
            // Rounds down to whole frames: 10 bytes of stereo hold 10 / 4 = 2 frames, so 4
            // samples.
            layout.count = size / frameBytes * static_cast<std::size_t>(layout.channels);
            return layout;
        }
        // An odd size has a pad byte after it: a 5-byte chunk at 12 puts the next at 12 + 8 + 5 +
        // 1 = 26.
        at = body + size + (size & 1);
    }
    problem = haveFormat ? "there is no data chunk" : "there is no format chunk";
    return std::nullopt;
}

std::optional<Pcm> ReadWav(std::span<const std::byte> bytes, std::string& problem) {
    std::optional<WavLayout> layout = ReadWavLayout(bytes, problem);
    if (!layout) return std::nullopt;
    Pcm pcm;
    pcm.channels = layout->channels;
    pcm.frequency = layout->frequency;
    pcm.samples.resize(layout->count);
    // The file's byte order is this machine's, so the samples can be copied whole; otherwise each
    // is put together from its bytes.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(pcm.samples.data(), bytes.data() + layout->offset, 2 * layout->count);
    } else {
        for (std::size_t i = 0; i < layout->count; ++i)
            pcm.samples[i] = static_cast<std::int16_t>(ReadU16(bytes, layout->offset + 2 * i));
    }
    return pcm;
}

}  // namespace

/// A file's pages, read-only, released when the clip goes.
struct AudioClip::Mapping {
    // Stays null until mmap succeeds, so the destructor unmaps only what was mapped.
    void* address = nullptr;
    std::size_t length = 0;
    std::span<const std::int16_t> samples;

    Mapping() = default;
    // A copy would unmap the same pages a second time.
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping() {
        if (address) munmap(address, length);
    }
};

void AudioClip::Describe(TypeBuilder<AudioClip>&) {}

AudioClip::AudioClip() = default;
// Defined here because deleting a Mapping needs its full type, which only this file has.
AudioClip::~AudioClip() = default;

std::span<const std::int16_t> AudioClip::Samples() const {
    if (mapping_) return mapping_->samples;
    return samples_;
}

// Lets the system take back the memory of a mapped clip while its addresses stay valid, so
// Samples() still works. A clip with samples of its own keeps them.
void AudioClip::Uploaded() const {
    // The pages are the file's and never written, so the next read brings them back from it.
    if (mapping_) madvise(mapping_->address, mapping_->length, MADV_DONTNEED);
}

// Null when the file is absent, empty, cannot be mapped or is no WAV that can be played; only the
// last is logged.
std::unique_ptr<AudioClip> AudioClip::FromWavFile(std::string_view clipName,
                                                  const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    auto mapping = std::make_unique<Mapping>();
    // mmap refuses a length of zero, so an empty file is left unmapped and gives null below.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        mapping->length = static_cast<std::size_t>(info.st_size);
        // The mapping outlives the descriptor, which can therefore be closed straight after.
        void* address = mmap(nullptr, mapping->length, PROT_READ, MAP_PRIVATE, fd, 0);
        if (address != MAP_FAILED) mapping->address = address;
    }
    ::close(fd);
    if (!mapping->address) return nullptr;
    std::span<const std::byte> bytes(static_cast<const std::byte*>(mapping->address), mapping->length);
    std::string problem;
    std::optional<WavLayout> layout = ReadWavLayout(bytes, problem);
    if (!layout) {
        Log::Warning("{}: the rendering {} cannot be played ({}); it is made again", clipName, file.string(),
                     problem);
        return nullptr;
    }
    std::unique_ptr<AudioClip> clip;
    // Used in place only if the byte order matches and the samples are aligned. The mapping starts
    // on a page boundary, so the offset alone decides: samples from byte 44 pass.
    if (std::endian::native == std::endian::little && layout->offset % alignof(std::int16_t) == 0) {
        // Given no samples, just the channels and rate; the samples come from the mapping attached
        // below.
        clip = FromSamples(clipName, {}, layout->channels, layout->frequency);
        std::size_t count = layout->count / static_cast<std::size_t>(clip->channels_) *
                            static_cast<std::size_t>(clip->channels_);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the samples are the file's bytes
        mapping->samples = {reinterpret_cast<const std::int16_t*>(bytes.data() + layout->offset), count};
        // Moving the owner does not move the pages, so the span set above stays valid.
        clip->mapping_ = std::move(mapping);
    } else {
        // Needs no check: the same bytes have just passed ReadWavLayout(), the one step that can
        // fail.
        std::optional<Pcm> pcm = ReadWav(bytes, problem);
        clip = FromSamples(clipName, std::move(pcm->samples), pcm->channels, pcm->frequency);
    }
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromBytes(std::string_view fileName, std::span<const std::byte> bytes) {
    std::string problem;
    std::optional<Pcm> pcm = ReadWav(bytes, problem);
    if (!pcm) {
        Log::Error("{}: cannot be played: {}; a short silence stands in for it", fileName, problem);
        // Still a clip, so a bad file does not give callers a null.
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
        // Low byte first, so the output is little-endian on any machine.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::byte>(value >> shift));
    };
    auto put16 = [&bytes](std::uint16_t value) {
        bytes.push_back(static_cast<std::byte>(value));
        bytes.push_back(static_cast<std::byte>(value >> 8));
    };
    auto tag = [&bytes](const char* fourCharacters) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::byte>(fourCharacters[i]));
    };
    // Two bytes a sample keep this even, so the data chunk needs no pad byte.
    auto dataSize = static_cast<std::uint32_t>(samples_.size() * 2);
    tag("RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
    // chunk's header, then the samples.
    put32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(static_cast<std::uint16_t>(channels_));
    put32(static_cast<std::uint32_t>(frequency_));
    // Bytes a second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400. The next field is the bytes
    // of one frame, here 4.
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
    // Anything but 2 becomes 1, so the division below never meets a zero.
    clip->channels_ = channels == 2 ? 2 : 1;
    clip->frequency_ = frequency > 0 ? frequency : PlaceholderFrequency;
    // Drops an incomplete last frame: 7 stereo samples become 6.
    samples.resize(samples.size() / static_cast<std::size_t>(clip->channels_) *
                   static_cast<std::size_t>(clip->channels_));
    clip->samples_ = std::move(samples);
    return clip;
}

}  // namespace Engine
