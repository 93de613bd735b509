#pragma once

#include <cstdint>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "services/scoring/score.h"

namespace Ostrello {

/// Adds `multiplier` x `points` to a score, before its first frame or when bound.
class ScoreAdd : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScoreAdd>& type);

    /// The product truncated toward zero; throws `std::runtime_error` without a score.
    void Add();

    bool addOnStart = true;
    Engine::Ref<Score> score;
    std::int32_t points = 100;
    float multiplier = 1;

protected:
    void OnStarted() override;
};

}  // namespace Ostrello
