#pragma once

#include <cstdint>
#include <limits>

#include "engine/content/asset.h"
#include "foundation/application/callback_list.h"

namespace Ostrello {

/// A points counter as displays and purchase buttons read it.
class IPoints {
public:
    virtual ~IPoints() = default;
    /// Raised after every change of the value.
    virtual CallbackList& onPointsChanged() = 0;
    /// Not const: reading a score that recharges brings it up to date first.
    virtual std::int32_t Value() = 0;
    virtual void AddPoints(std::int32_t points) = 0;
    virtual void SetPoints(std::int32_t points) = 0;
};

/// A counter asset clamped to -`maxValue`..`maxValue`, starting at `defaultValue` whenever it is
/// enabled.
class Points : public Engine::Asset, public IPoints {
public:
    static void Describe(Engine::TypeBuilder<Points>& type);

    CallbackList& onPointsChanged() override { return onPointsChanged_; }
    std::int32_t Value() override { return value_; }
    /// Adds without overflow, then clamps.
    void AddPoints(std::int32_t points) override;
    void SetPoints(std::int32_t points) override;
    virtual void Reset() { SetPoints(defaultValue); }

    std::int32_t defaultValue = 0;
    std::int32_t maxValue = std::numeric_limits<std::int32_t>::max();

protected:
    void OnEnabled() override { value_ = defaultValue; }

private:
    void Assign(std::int64_t points);

    std::int32_t value_ = 0;
    CallbackList onPointsChanged_;
};

}  // namespace Ostrello
