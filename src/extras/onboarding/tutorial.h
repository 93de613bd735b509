#pragma once

#include <string_view>
#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/routine.h"
#include "foundation/display/sequenced.h"
#include "foundation/keys/key.h"

namespace Ostrello {

/// A tutorial of sequenced steps (assets or scene objects that play in order) that plays a
/// limited number of times across runs: its play counter is stored under "Tutorial" and its id.
class Tutorial : public Key {
public:
    static void Describe(Engine::TypeBuilder<Tutorial>& type);

    static constexpr std::string_view PREFS_PREFIX = "Tutorial";

    /// Plays the steps on the application manager when forced, or while the counter is below
    /// `showAmount` (with `inversePlay`: once it has reached it).
    void Play(bool forcePlay);
    /// Asks the step that plays now to end early.
    void Skip();
    /// How often it has played to its end.
    int PlayCount();

    bool inversePlay = false;
    int showAmount = 1;
    std::vector<Engine::Ref<Engine::Object>> sequenceObjects;

    // Run-time: the steps as sequenced items (none where an object is not one), and the one playing.
    std::vector<Engine::Ref<ISequenced>> sequence;
    Engine::Ref<ISequenced> current;

protected:
    void OnAfterLoad() override;

private:
    static Engine::Routine PlaySequence(Engine::Ref<Tutorial> self);
};

}  // namespace Ostrello
