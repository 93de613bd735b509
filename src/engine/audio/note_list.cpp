/*
 * Reads a piece of music written as text and synthesises it into 16-bit stereo samples. Parse goes
 * line by line: settings change the list or the `current` note, and a note line adds a copy of
 * `current` for each pitch, so a setting affects only the voice, volume and pan of notes after it.
 * Render gives each note its own VoiceRenderer, steps it one sample at a time and adds the result
 * to a shared mix, which is scaled as a whole at the end.
 */
#include "engine/audio/note_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

#include <fmt/format.h>

#include "base/log.h"

namespace Engine {
namespace {

constexpr double Tau = 2.0 * std::numbers::pi;

// One period of a sine, read with linear interpolation: the voices take tens of millions of
// samples when content loads, and the table is several times quicker than the library's sine.
class SineTable {
public:
    SineTable() {
        // One entry more than a period, so that the last step can interpolate towards index + 1
        // without wrapping.
        for (std::size_t i = 0; i < table_.size(); ++i)
            table_[i] = static_cast<float>(std::sin(Tau * static_cast<double>(i) / Size));
    }
    /// The sine of `cycles` whole turns (any real number).
    float operator()(double cycles) const {
        // Keeps the fraction of a turn, also for negative phases: -0.25 becomes 0.75 and lands on
        // entry 3072, the sine's low of -1.
        double position = (cycles - std::floor(cycles)) * Size;
        auto index = static_cast<std::size_t>(position);
        auto fraction = static_cast<float>(position - static_cast<double>(index));
        return table_[index] + (table_[index + 1] - table_[index]) * fraction;
    }

private:
    static constexpr std::size_t Size = 4096;
    std::array<float, Size + 1> table_{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// How long each voice sounds on after its note ends, in seconds.
double Tail(NoteList::Voice voice) {
    // Render lengthens each note by this, and the envelopes fade to zero over it. A chirp needs no
    // tail because its hump is back at zero when the note ends.
    switch (voice) {
        case NoteList::Voice::Pad:
            return 1.8;
        case NoteList::Voice::Bass:
            return 0.35;
        case NoteList::Voice::Pluck:
            return 0.3;
        case NoteList::Voice::Bell:
            return 4.0;
        case NoteList::Voice::Chirp:
            return 0.0;
        case NoteList::Voice::Noise:
            return 0.05;
    }
    return 0;
}

double Smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// A level that falls by a constant factor each sample: an exponential decay without calling exp()
// for every sample.
class Decay {
public:
    // The first call to Next gives exactly 1, and one second of samples later the level is
    // exp(-perSecond): a rate of 4 leaves about 0.018.
    explicit Decay(double perSecond) : factor_(std::exp(-perSecond / NoteList::Frequency)) {}
    double Next() {
        double now = level_;
        level_ *= factor_;
        return now;
    }

private:
    double level_ = 1;
    double factor_;
};

// A small deterministic noise source, so a sound is the same at every load.
class Noise {
public:
    double Next() {
        // Unsigned wrap-around is part of the generator. The top 24 bits divided by 2^23 span 0 to
        // just under 2, so results run from -1 to just under 1.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t state_ = 22222u;
};

// One note of one voice, sample by sample: `t` is the time into the note, `cycles` the phase of its
// (gliding) pitch in whole turns and `hz` the pitch now.
class VoiceRenderer {
public:
    // The lower bound on the tail keeps the damping rate finite for chirps, whose tail is 0.
    VoiceRenderer(const NoteList::Note& note, double seconds)
        : voice_(note.voice),
          seconds_(seconds),
          decay_(Decay(1.0 / StruckDecay(note.voice, seconds))),
          damping_(4.0 / std::max(Tail(note.voice), 0.001)),
          fmIndex_(1.6),
          bassSettle_(1.5),
          shimmer_(2.5) {
        // Higher partials start weaker and fade sooner: the first has weight 1 and a rate of 4 a
        // second, the sixth a weight of about 0.1 and a rate of 15.
        for (int k = 0; k < Partials; ++k) {
            partials_[static_cast<std::size_t>(k)] = Decay(1.8 + 2.2 * (k + 1));
            partialWeights_[static_cast<std::size_t>(k)] = 1.0 / std::pow(k + 1, 1.3);
        }
    }

    // Must be called once for each sample, in order: the decays, the noise and the low pass
    // advance one step a call, whatever `t` says.
    double Next(double t, double cycles, double hz) {
        const SineTable& sine = Sine();
        switch (voice_) {
            case NoteList::Voice::Pad: {
                // Two copies detuned by 0.35 percent beat slowly against the main tone; at 440 Hz
                // they lie about 1.5 Hz either side.
                double body = 0.5 * sine(cycles) + 0.22 * sine(cycles * 1.0035) +
                              0.22 * sine(cycles * 0.9965) + 0.1 * sine(cycles * 2.0);
                double breath = 0.9 + 0.1 * sine(t * 0.3);
                return body * breath * Held(t, std::min(1.2, 0.4 * seconds_));
            }
            case NoteList::Voice::Bass: {
                double body = sine(cycles) + 0.2 * sine(cycles * 2) + 0.05 * sine(cycles * 3);
                return 0.85 * body * (0.6 + 0.4 * bassSettle_.Next()) * Held(t, 0.03);
            }
            case NoteList::Voice::Pluck: {
                double sum = 0;
                for (std::size_t k = 0; k < partials_.size(); ++k)
                    sum +=
                        sine(cycles * static_cast<double>(k + 1)) * partials_[k].Next() * partialWeights_[k];
                return 0.8 * sum * Struck(t);
            }
            case NoteList::Voice::Bell: {
                // Phase modulation: the depth of 2.2 is in radians, so it is divided by Tau to
                // become turns. It decays, so the tone is brightest at the strike and grows purer.
                double carrier = sine(cycles + 2.2 * fmIndex_.Next() * sine(cycles * 3.5) / Tau);
                double shimmer = 0.25 * sine(cycles * 2.0) * shimmer_.Next();
                return 0.8 * (carrier + shimmer) * Struck(t);
            }
            case NoteList::Voice::Chirp: {
                // Squared below, the half sine leaves and reaches zero with no jump in slope, so a
                // chirp needs no other envelope.
                double hump = std::sin(std::numbers::pi * std::clamp(t / seconds_, 0.0, 1.0));
                return (sine(cycles) + 0.15 * sine(cycles * 2)) * hump * hump;
            }
            case NoteList::Voice::Noise: {
                // A one-pole low pass whose corner follows the pitch: low notes thud, high ones hiss.
                double corner = 1 - std::exp(-Tau * hz / NoteList::Frequency);
                // At 440 Hz the corner is about 0.06, so the output moves 6 percent of the way to
                // each new noise value.
                lowPassed_ += corner * (noise_.Next() - lowPassed_);
                return 2.0 * lowPassed_ * Struck(t);
            }
        }
        return 0;
    }

private:
    static constexpr int Partials = 6;

    // Seconds for a struck voice to fall to a third: plucks ring long and are damped by the note's
    // end; bells ring on; a noise burst lasts about a third of its note.
    static double StruckDecay(NoteList::Voice voice, double seconds) {
        if (voice == NoteList::Voice::Bell) return 1.1;
        if (voice == NoteList::Voice::Noise) return std::max(0.01, seconds / 3);
        return 10.0;
    }
    // A held voice rises smoothly over `attack` and, after the note, falls over its tail.
    double Held(double t, double attack) const {
        double level = Smooth(t / attack);
        if (t > seconds_) level *= 1 - Smooth((t - seconds_) / Tail(voice_));
        return level;
    }
    // A struck voice dies away on its own and is damped quickly after the note.
    double Struck(double t) {
        double level = decay_.Next();
        if (t < 0.003) level *= Smooth(t / 0.003);
        // The damping is stepped only once the note has ended, so its decay begins there; the
        // Smooth factor brings the level to zero at the tail's end.
        if (t > seconds_) level *= damping_.Next() * (1 - Smooth((t - seconds_) / Tail(voice_)));
        return level;
    }

    NoteList::Voice voice_;
    double seconds_;
    Decay decay_;
    Decay damping_;  // after the note: a quarter of the tail falls to a third
    Decay fmIndex_;
    Decay bassSettle_;
    Decay shimmer_;
    // The constructor assigns the real rates. Decay has no default constructor, so this list needs
    // as many entries as Partials.
    std::array<Decay, Partials> partials_{Decay(0), Decay(0), Decay(0), Decay(0), Decay(0), Decay(0)};
    std::array<double, Partials> partialWeights_{};
    Noise noise_;
    double lowPassed_ = 0;
};

std::optional<NoteList::Voice> VoiceNamed(std::string_view name) {
    using Voice = NoteList::Voice;
    static constexpr std::array<std::pair<std::string_view, Voice>, 6> names{{{"pad", Voice::Pad},
                                                                              {"bass", Voice::Bass},
                                                                              {"pluck", Voice::Pluck},
                                                                              {"bell", Voice::Bell},
                                                                              {"chirp", Voice::Chirp},
                                                                              {"noise", Voice::Noise}}};
    for (const auto& [each, voice] : names)
        if (each == name) return voice;
    return std::nullopt;
}

std::optional<double> Number(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a number, so "4x" fails, and so do "inf" and "nan", which from_chars
    // accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "A4" is 440 Hz; a letter, an optional sharp or flat, and an octave from 0 to 9.
std::optional<double> Pitch(std::string_view text) {
    static constexpr std::array<int, 7> semitones{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int semitone = semitones[static_cast<std::size_t>(text[0] - 'A')];
    std::size_t at = 1;
    if (text[at] == '#' || text[at] == 'b') semitone += text[at++] == '#' ? 1 : -1;
    // Exactly one digit must remain. The length is tested first so that a bare "A#" does not read
    // past the end.
    if (at + 1 != text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
    int octave = text[at] - '0';
    // Semitones count up from C, where A is 9. Bb5 gives 11 - 1 = 10, then 10 - 9 + 12 = 13 above
    // A4, about 932 Hz.
    int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        if (at == line.size() || line[at] == '#') break;  // a word that starts with # begins a comment
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

}  // namespace

std::optional<NoteList> NoteList::Parse(std::string_view name, std::string_view text) {
    NoteList list;
    Note current;
    bool ok = true;
    int lineNumber = 0;
    // A fault does not end the reading, so one pass can report several; the list is refused at the
    // end.
    auto fault = [&](const std::string& problem) {
        Log::Error("{} line {}: {}", name, lineNumber, problem);
        ok = false;
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        ++lineNumber;
        std::vector<std::string_view> words = Words(text.substr(start, end - start));
        // On a last line without a newline `end` is the text's size, so this moves past it and
        // ends the loop.
        start = end + 1;
        if (words.empty()) continue;
        std::string_view keyword = words[0];
        auto setting = [&](double low, double high) -> std::optional<double> {
            std::optional<double> value = words.size() == 2 ? Number(words[1]) : std::nullopt;
            if (!value || *value < low || *value > high) {
                fault(std::string(keyword) + " takes one number from " + std::to_string(low) + " to " +
                      std::to_string(high));
                return std::nullopt;
            }
            return value;
        };
        // One tempo holds for the whole piece: Seconds uses the last value given, even for notes
        // written above it.
        if (keyword == "tempo") {
            if (auto value = setting(1, 1000)) list.tempo_ = *value;
        } else if (keyword == "beats") {
            if (auto value = setting(0.001, 10000)) list.beats_ = *value;
        } else if (keyword == "loop") {
            list.loop_ = true;
        } else if (keyword == "volume") {
            if (auto value = setting(0, 1)) current.volume = *value;
        } else if (keyword == "pan") {
            if (auto value = setting(-1, 1)) current.pan = *value;
        } else if (keyword == "voice") {
            auto voice = words.size() == 2 ? VoiceNamed(words[1]) : std::nullopt;
            if (voice) {
                current.voice = *voice;
            } else {
                fault("voice takes one of pad, bass, pluck, bell, chirp, noise");
            }
        } else if (auto beat = Number(keyword)) {
            std::optional<double> length = words.size() >= 3 ? Number(words[1]) : std::nullopt;
            if (!length || *beat < 0 || *length <= 0) {
                fault("a note is a beat, a length above 0 and one or more pitches");
                continue;
            }
            for (std::size_t i = 2; i < words.size(); ++i) {
                std::string_view pitch = words[i];
                std::size_t glide = pitch.find('>');
                std::optional<double> from = Pitch(pitch.substr(0, glide));
                // Without a '>' both ends are the same pitch, and Render sees a glide of exactly
                // 0.
                std::optional<double> to =
                    glide == std::string_view::npos ? from : Pitch(pitch.substr(glide + 1));
                if (!from || !to) {
                    fault("\"" + std::string(pitch) + "\" is not a pitch such as C4, F#3, Bb5 or G5>C6");
                    continue;
                }
                Note note = current;
                note.beat = *beat;
                note.length = *length;
                note.fromHz = *from;
                note.toHz = *to;
                list.notes_.push_back(note);
            }
        } else {
            fault("\"" + std::string(keyword) + "\" is neither a setting nor a note");
        }
    }
    if (list.loop_ && list.beats_ <= 0) {
        lineNumber = 0;
        fault("a loop needs its length: beats N");
    }
    for (const Note& note : list.notes_) {
        // Render wraps positions round the loop, so such a note would sound at the wrong beat.
        if (list.loop_ && note.beat >= list.beats_) {
            lineNumber = 0;
            fault("a note at beat " + std::to_string(note.beat) + " starts after the loop has ended");
            break;
        }
    }
    if (!ok) return std::nullopt;
    return list;
}

std::string NoteList::RenderingName(std::string_view contentPath, std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;  // 64-bit FNV-1a: stable across builds and machines
    for (char c : text) {
        // The cast keeps the hash the same whether char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return fmt::format("{}.{:016x}.wav", contentPath, hash);
}

NoteList::Rendering NoteList::Render() const {
    std::size_t frames = loop_ ? static_cast<std::size_t>(std::lround(Seconds(beats_) * Frequency)) : 0;
    if (!loop_) {
        for (const Note& note : notes_) {
            double end = Seconds(note.beat + note.length) + Tail(note.voice);
            // The extra frame makes room for start and length being rounded separately below.
            frames = std::max(frames, static_cast<std::size_t>(std::ceil(end * Frequency)) + 1);
        }
    }
    std::vector<double> mix(frames * 2, 0.0);
    for (const Note& note : notes_) {
        auto first = static_cast<std::size_t>(std::lround(Seconds(note.beat) * Frequency));
        double seconds = Seconds(note.length);
        auto count = static_cast<std::size_t>(std::ceil((seconds + Tail(note.voice)) * Frequency));
        // Equal-power panning, scaled so that a centred note has its own volume on both sides;
        // fully left gives 1.414 times the volume on the left and 0 on the right.
        double left = std::cos((note.pan + 1) * std::numbers::pi / 4) * std::numbers::sqrt2 * note.volume;
        double right = std::sin((note.pan + 1) * std::numbers::pi / 4) * std::numbers::sqrt2 * note.volume;
        double glide = std::log(note.toHz / note.fromHz);
        VoiceRenderer voice(note, seconds);
        double cycles = 0;
        for (std::size_t i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / Frequency;
            // The glide is even in pitch rather than in Hz: G5>C6 passes about 906 Hz halfway,
            // then holds its last pitch through the tail.
            double hz = glide == 0 ? note.fromHz : note.fromHz * std::exp(glide * std::min(t / seconds, 1.0));
            double value = voice.Next(t, cycles, hz);
            // Adding up the phase keeps the wave unbroken while the pitch moves; frequency times
            // `t` would jump.
            cycles += hz / Frequency;
            std::size_t at = first + i;
            if (loop_) {
                // Tails past the end land on the loop's start, going round more than once when the
                // loop is shorter than the tail.
                at %= frames;
            } else if (at >= frames) {
                break;
            }
            mix[at * 2] += value * left;
            mix[at * 2 + 1] += value * right;
        }
    }
    Rendering rendering;
    for (double value : mix) rendering.peak = std::max(rendering.peak, std::abs(value));
    // One factor for the whole piece keeps the balance between notes: a peak of 1.8 gives 0.5, and
    // the loudest sample becomes 0.9 * 32767, about 29490.
    double scale = rendering.peak > Headroom ? Headroom / rendering.peak : 1.0;
    rendering.samples.reserve(mix.size());
    for (double value : mix)
        rendering.samples.push_back(static_cast<std::int16_t>(std::lround(value * scale * 32767.0)));
    return rendering;
}

}  // namespace Engine
