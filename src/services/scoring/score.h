#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "foundation/application/callback_list.h"
#include "foundation/entities/save_data.h"
#include "foundation/gameplay/points.h"
#include "foundation/keys/state_key.h"

namespace Ostrello {

/// A clamped integer score asset: the framework's currency and counter. It raises `onPointsChanged`
/// after every change, keeps its value in the preference store under "Score" and its id, and
/// exchanges the stored value with the cloud save. Variants recharge it through the virtual `Value`.
class Score : public StateKey, public IPoints, public ISaveData {
public:
    static void Describe(Engine::TypeBuilder<Score>& type);

    static constexpr std::string_view PREFS_PREFIX = "Score";

    CallbackList& onPointsChanged() final { return onPointsChanged_; }
    std::int32_t Value() override { return value_; }
    /// `Value` = `points` clamped to [`minValue`, `maxValue`], then the change step.
    void SetPoints(std::int32_t points) final;
    /// `Value` + `points`, added without overflow and clamped to [`minValue`, `maxValue`], then the
    /// change step; a negative amount spends.
    void AddPoints(std::int32_t points) final;
    /// `AddPoints` after `seconds` of game time, on the application manager; it cannot be cancelled.
    void AddPointsAfterSeconds(std::int32_t points, float seconds);
    virtual void Reset();

    /// `SetPoints` of the stored value, `defaultValue` when none is stored.
    void Load() override;
    void Save() override;
    /// The value stored under `PrefsKey`, `defaultValue` when none is stored.
    std::int32_t SavedValue();
    /// "Score" followed by the id; made on first use.
    const std::string& PrefsKey();

    /// Also hands this asset's bounds, default and `saveOnChange` to the registered score.
    bool ApplyPatch() override;
    /// The stored value (not the live one) under `PrefsKey`.
    void GetSaveData(SaveDataMap& data) override;
    /// `SetPoints` of the entry under `PrefsKey`, `defaultValue` when there is none. A value that is
    /// no whole number within 32 bits throws `std::invalid_argument` and changes nothing.
    void SetSaveData(const SaveDataMap& data) override;

    bool saveOnChange = true;
    std::int32_t defaultValue = 0;
    std::int32_t minValue = 0;
    std::int32_t maxValue = std::numeric_limits<std::int32_t>::max();

protected:
    /// Assigns without clamping, callback or save.
    virtual void SetValue(std::int32_t value) { value_ = value; }
    /// Raises `onPointsChanged`, then saves when `saveOnChange`.
    virtual void ScoreChanged();
    /// A score that does not load starts every run at `defaultValue`.
    void OnEnabled() override;
    /// `value` held within [`minValue`, `maxValue`].
    std::int32_t Clamp(std::int64_t value) const;

private:
    static Engine::Routine AddAfter(Engine::Ref<Score> score, std::int32_t points, float seconds);

    std::int32_t value_ = 0;
    CallbackList onPointsChanged_;
    std::string prefsKey_;
};

}  // namespace Ostrello
