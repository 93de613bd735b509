#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/object/ref.h"
#include "services/scoring/score.h"

namespace Ostrello {

/// A tally of separate amounts per key, each a 32-bit integer or float; its `Value` is their sum.
/// It neither loads nor saves: content switches `autoLoad` and `saveOnChange` off.
class KeyScoring : public Score {
public:
    static void Describe(Engine::TypeBuilder<KeyScoring>& type);

    using Amount = std::variant<std::int32_t, float>;

    /// The keys that have an entry, in the order of their first amount.
    std::vector<Key*> Keys() const;
    using Score::AddPoints;
    /// A missing entry starts at 0 of the amount's kind; an entry of the other kind throws
    /// `std::invalid_argument`. No callback, no save.
    void AddPoints(Key& key, std::int32_t points);
    void AddPoints(Key& key, float points);
    /// Throw `std::out_of_range` for a key without an entry and `std::invalid_argument` for one of
    /// the other kind.
    std::int32_t GetIntValue(const Key& key) const;
    float GetFloatValue(const Key& key) const;

    /// The sum of the entries, floats truncated toward zero, held within 32 bits.
    std::int32_t Value() override;
    /// Empties the tally, without a callback.
    void Reset() override;
    /// Both throw `std::logic_error`.
    void Load() override;
    void Save() override;

private:
    struct Entry {
        Engine::Ref<Key> key;
        Amount amount;
    };
    template <class N>
    void Add(Key& key, N points);
    template <class N>
    N Get(const Key& key) const;
    /// The entry's place, or the count of entries when the key has none.
    std::size_t IndexOf(const Key& key) const;

    std::vector<Entry> scores;
};

}  // namespace Ostrello
