#pragma once

#include "foundation/display/display_behaviour.h"
#include "foundation/display/sequenced.h"

namespace Ostrello {

/// A display played as one step of a fixed list by a runner that waits for the end of its
/// routine: it shows and counts as complete `showTime` seconds later, still shown. It does not
/// report to the sequence manager.
class SequenceDisplay : public DisplayBehaviour, public ISequenced {
public:
    static void Describe(Engine::TypeBuilder<SequenceDisplay>& type);

    int Priority() const override { return priority; }
    bool Complete() const override { return complete_; }
    void SetComplete(bool complete) { complete_ = complete; }

    /// Deactivates the display's object.
    void BeforeTask() override;
    void SkipTask() override {}
    Engine::Routine StartTask() override;

    int priority = 0;
    float showTime = 0.5f;  // seconds of game time

private:
    bool complete_ = false;
};

}  // namespace Ostrello
