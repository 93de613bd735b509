#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A short piece written as notes, which the game's music and sound effects are made from: a few
/// synthesised voices, each note a start and a length in beats and one or more pitches. A looping
/// piece is exactly its length in beats long, and the tails of its last notes carry on at its
/// start, so it joins itself without a click.
///
///     tempo 72            beats a minute (60 when not given)
///     beats 32            the length of a loop; a piece that does not loop ends when its notes have
///     loop                died away
///     voice bell          pad, bass, pluck, bell, chirp or noise, for the notes that follow
///     volume 0.3          the peak of one note, from 0 to 1, for the notes that follow
///     pan -0.2            from -1 (left) to 1 (right), for the notes that follow
///     0 4 C4 E4 G4        a chord at beat 0, four beats long
///     4.5 0.5 G5>C6       a note that glides from G5 up to C6
///
/// Pitches are a letter, an optional # or b, and an octave (A4 is 440 Hz). `#` starts a comment.
class NoteList {
public:
    static constexpr int Frequency = 44100;

    enum class Voice { Pad, Bass, Pluck, Bell, Chirp, Noise };

    struct Note {
        double beat = 0;
        double length = 0;
        double fromHz = 0;
        double toHz = 0;
        Voice voice = Voice::Pluck;
        double volume = 0.3;
        double pan = 0;
    };

    struct Rendering {
        std::vector<std::int16_t> samples;  // stereo, interleaved
        /// The loudest sample of the mix, where 1 is full scale. A mix above the headroom is
        /// scaled down to it, so `samples` never clip; `peak` says by how much it was over.
        double peak = 0;
    };

    /// The loudest a mix may be before it is scaled down: a little below full scale.
    static constexpr double Headroom = 0.9;

    /// Null, with each fault logged against `name`, when `text` is not a note list.
    static std::optional<NoteList> Parse(std::string_view name, std::string_view text);

    Rendering Render() const;

    /// The file name a rendering of `text`, found at `contentPath`, is kept under among others made
    /// ahead of time: the content path and a hash of the text, so that a list changed since is never
    /// played from an old rendering.
    static std::string RenderingName(std::string_view contentPath, std::string_view text);

    bool Loops() const { return loop_; }
    double Seconds(double beats) const { return beats * 60.0 / tempo_; }
    const std::vector<Note>& Notes() const { return notes_; }

private:
    double tempo_ = 60;
    double beats_ = 0;
    bool loop_ = false;
    std::vector<Note> notes_;
};

}  // namespace Engine
