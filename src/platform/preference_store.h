#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/clock.h"

namespace Engine {

/// The store file cannot be opened or read (not because it is damaged: a damaged one is set aside).
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What outlives a run: 32-bit integers, 32-bit floats and text by key. Reads and writes touch only
/// memory; each frame's changes are handed at `EndFrame` to a writer thread, which commits them to
/// `store.db` as whole transactions, so the file always holds the state after some whole frame. Used
/// from one thread.
class PreferenceStore {
public:
    static constexpr std::string_view FileName = "store.db";

    struct Options {
        double commitDelaySeconds = 0.25;  // the least time between two commits; frames in between share one
        double retrySeconds = 5;           // after a failed commit
    };

    /// Opens or makes the store in `folder`. A damaged file is renamed and the store starts empty; see
    /// `RecoveryNotice`. Throws `StoreError` when the file cannot be opened at all.
    PreferenceStore(const std::filesystem::path& folder, const Clock& clock, Options options);
    PreferenceStore(const std::filesystem::path& folder, const Clock& clock)
        : PreferenceStore(folder, clock, Options{}) {}
    /// Flushes.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The stored value, or `defaultValue` when the key is absent or holds another kind.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    enum class StoredKind : std::uint8_t { None, Int, Float, String };
    /// Which kind of value the key holds; None when it is absent.
    StoredKind KindOf(std::string_view key) const;

    /// Replaces the value and its kind. Storing the value already held costs a lookup and no allocation.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Hands this frame's changes to the writer; the engine calls it at the end of every frame.
    void EndFrame();
    /// Commits every change made so far and waits for it; false when that failed (the error is logged
    /// and the changes are tried again later).
    bool Flush();

    /// Empty, or the message to show the player when a damaged store was set aside at opening.
    const std::string& RecoveryNotice() const { return recoveryNotice_; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <class T>
    using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

    /// Changes made since the last commit: an empty value is a deleted key.
    struct Changes {
        bool deleteAll = false;
        KeyMap<std::optional<Value>> values;

        bool Empty() const { return !deleteAll && values.empty(); }
        /// Lays `later` over these, as if it had been applied after them.
        void Merge(Changes&& later);
    };

    class Writer;

    template <class T>
    void SetValue(std::string_view key, const T& value);

    KeyMap<Value> values_;
    Changes frame_;
    std::string recoveryNotice_;
    std::unique_ptr<Writer> writer_;
};

}  // namespace Engine
