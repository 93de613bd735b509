#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"

/// A rare visitor of the garden's camera: once the game has run for a while, a copy may show up
/// at the hub camera for `destroyTime` seconds, one at a time; every other copy goes at once.
class CameraAnimal : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraAnimal>& type);

    /// Game seconds before any copy may show up.
    static constexpr double QUIET_TIME = 120;

    /// The copy showing now; none when none shows or it has gone.
    static CameraAnimal* Current();
    /// Whether a copy made now would show up, for a draw of 0..99.
    bool ShouldPlay(int draw) const;

    float destroyTime = 2;  // seconds
    int chanceToPlay = 50;  // percent

protected:
    void OnCreated() override;
};
