#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/note_list.h"
#include "engine/content/asset.h"

namespace Engine {

/// A sound as 16-bit PCM samples, mono or stereo, at any rate: what a source plays.
class AudioClip : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// A clip from the bytes of a WAV file (16-bit PCM). A file it cannot read is logged as an error
    /// naming `fileName`, and gives a short silent clip so that callers go on.
    static std::unique_ptr<AudioClip> FromBytes(std::string_view fileName, std::span<const std::byte> bytes);
    /// A clip that plays a WAV file (16-bit PCM) in place: its samples are the file's pages, read
    /// as they are needed, which leave memory again once the sound device holds its own copy. Null
    /// when the file is missing or unreadable, with a warning naming `clipName` when it is there but
    /// not such a file.
    static std::unique_ptr<AudioClip> FromWavFile(std::string_view clipName,
                                                  const std::filesystem::path& file);
    /// A clip played from a note list (see `NoteList`). A text that is not one is logged as errors
    /// naming `fileName`, and gives a short silent clip; a mix too loud is scaled down, with a warning.
    static std::unique_ptr<AudioClip> FromNoteList(std::string_view fileName, std::string_view text);
    /// `samples` are interleaved when `channels` is 2.
    static std::unique_ptr<AudioClip> FromSamples(std::string_view clipName,
                                                  std::vector<std::int16_t> samples, int channels,
                                                  int frequency);

    /// The clip as the bytes of a 16-bit PCM WAV file, which `FromBytes` reads back.
    std::vector<std::byte> ToWav() const;

    int Channels() const { return channels_; }
    /// Sample frames per second.
    int Frequency() const { return frequency_; }
    /// Sample frames: one sample per channel each.
    std::size_t Frames() const { return Samples().size() / static_cast<std::size_t>(channels_); }
    double Length() const { return static_cast<double>(Frames()) / frequency_; }
    std::span<const std::int16_t> Samples() const;
    /// Told by the sound device once it holds its own copy of the samples: a clip that plays a file
    /// in place lets its pages go (they are read again if the samples are asked for).
    void Uploaded() const;

    AudioClip();
    ~AudioClip() override;

private:
    struct Mapping;

    std::vector<std::int16_t> samples_;
    std::unique_ptr<Mapping> mapping_;
    int channels_ = 1;
    int frequency_ = 44100;
};

}  // namespace Engine
