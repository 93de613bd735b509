#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/application/callback_list.h"
#include "foundation/application/fast_behaviour.h"

namespace Ostrello {

class Key;

/// Hit points as other components read and hurt them.
class IHealth {
public:
    virtual ~IHealth() = default;
    virtual std::int32_t HealthAmount() const = 0;
    virtual float HealthPercent() const = 0;
    virtual CallbackList& onHealthChanged() = 0;
    virtual CallbackList& onHealthDepleted() = 0;
    virtual void Hurt(std::int32_t damage) = 0;
};

/// State stored per key: under a fixed name followed by the key's id.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual void Save(Key& key) = 0;
    virtual void Load(Key& key) = 0;
    virtual void Clear(Key& key) = 0;
};

/// Hit points that may regenerate one a second and report depletion, once: its health at the
/// first frame is its maximum, and once depleted it stays dead (damage and loads still change it).
class Health : public FastBehaviour, public IHealth, public ISaveable {
public:
    static void Describe(Engine::TypeBuilder<Health>& type);

    static constexpr std::string_view PREFS_KEY = "Health";

    std::int32_t HealthAmount() const override { return health; }
    /// Health over the maximum; 1 while the maximum is 0.
    float HealthPercent() const override;
    CallbackList& onHealthChanged() override { return onHealthChanged_; }
    CallbackList& onHealthDepleted() override { return onHealthDepleted_; }
    /// Negative damage heals. The sum is taken without overflow before the clamp.
    void Hurt(std::int32_t damage) override;
    /// The damage truncated toward zero.
    void Hurt(float damage);
    /// A new maximum, and the health with it when `heal`; nothing is raised.
    void SetMaxHealth(std::int32_t newMaximum, bool heal);

    void Save(Key& key) override;
    void Load(Key& key) override;
    void Clear(Key& key) override;

    bool Dead() const { return dead_; }
    std::int32_t FullHealth() const { return fullHealth_; }

    std::int32_t health = 100;
    bool regenerate = false;

protected:
    void OnStarted() override { fullHealth_ = health; }
    void IntervalUpdate() override;

private:
    void CheckHealth();
    void HurtBy(std::int64_t damage);

    std::int32_t fullHealth_ = 0;
    bool dead_ = false;
    CallbackList onHealthChanged_;
    CallbackList onHealthDepleted_;
};

}  // namespace Ostrello
