/*
 * Keeps one amount per key in a flat list that is searched from the front for each add and read.
 * The first add fixes whether a key counts in integers or floats, and later adds and reads must
 * use the same kind. `Value` folds both kinds into one integer. Amounts live only in memory and
 * change without raising the score's callback.
 */
#include "services/scoring/key_scoring.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "services/scoring/whole_points.h"

namespace Ostrello {
namespace {

const char* KindName(const KeyScoring::Amount& amount) {
    return std::holds_alternative<float>(amount) ? "float" : "int";
}

}  // namespace

void KeyScoring::Describe(Engine::TypeBuilder<KeyScoring>& type) { type.Method("Reset", &KeyScoring::Reset); }

std::vector<Key*> KeyScoring::Keys() const {
    std::vector<Key*> keys;
    keys.reserve(scores.size());
    // An entry whose key reference yields null is left out, so the result can be shorter than
    // `scores`.
    for (const Entry& entry : scores)
        if (Key* key = entry.key.Get()) keys.push_back(key);
    return keys;
}

// Keys match by address, not by name.
std::size_t KeyScoring::IndexOf(const Key& key) const {
    auto found = std::find_if(scores.begin(), scores.end(),
                              [&](const Entry& entry) { return entry.key.Get() == &key; });
    return static_cast<std::size_t>(found - scores.begin());
}

template <class N>
void KeyScoring::Add(Key& key, N points) {
    const std::size_t index = IndexOf(key);
    // `N{}` sets the kind: a first add of 2.5f creates a float entry at 0, which then becomes 2.5.
    if (index == scores.size()) scores.push_back({&key, N{}});
    Amount& amount = scores[index].amount;
    N* held = std::get_if<N>(&amount);
    if (!held)
        throw std::invalid_argument("The score of " + key.name + " holds a " + KindName(amount) + ", not a " +
                                    KindName(Amount(points)));
    // 2147483647 + 1 would overflow 32 bits, so the sum is formed in 64 bits before it is clamped.
    if constexpr (std::is_same_v<N, std::int32_t>) {
        *held = ClampPoints(std::int64_t{*held} + points);
    } else {
        *held += points;
    }
}

void KeyScoring::AddPoints(Key& key, std::int32_t points) { Add(key, points); }
void KeyScoring::AddPoints(Key& key, float points) { Add(key, points); }

template <class N>
N KeyScoring::Get(const Key& key) const {
    const std::size_t index = IndexOf(key);
    if (index == scores.size()) throw std::out_of_range("There is no score for " + key.name);
    const Amount& amount = scores[index].amount;
    const N* held = std::get_if<N>(&amount);
    if (!held)
        throw std::invalid_argument("The score of " + key.name + " holds a " + KindName(amount) + ", not a " +
                                    KindName(Amount(N{})));
    return *held;
}

std::int32_t KeyScoring::GetIntValue(const Key& key) const { return Get<std::int32_t>(key); }
float KeyScoring::GetFloatValue(const Key& key) const { return Get<float>(key); }

// Each float is truncated before it is summed, so two entries of 1.5 give 2, not 3.
std::int32_t KeyScoring::Value() {
    std::int64_t sum = 0;  // cannot overflow: each entry is held within 32 bits
    for (const Entry& entry : scores) {
        if (const auto* whole = std::get_if<std::int32_t>(&entry.amount))
            sum += *whole;
        else
            sum += TruncatePoints(std::get<float>(entry.amount));
    }
    return ClampPoints(sum);
}

void KeyScoring::Reset() { scores.clear(); }

void KeyScoring::Load() { throw std::logic_error("Saving and loading is not possible with Key Scoring"); }

// `Score::ScoreChanged` calls this while `saveOnChange` is on, after the callbacks have run.
void KeyScoring::Save() { throw std::logic_error("Saving and loading is not possible with Key Scoring"); }

}  // namespace Ostrello
