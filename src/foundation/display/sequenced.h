#pragma once

#include "engine/scene/routine.h"

namespace Ostrello {

/// An item shown one at a time by the `SequenceManager`, or played in order by a runner. An item
/// that the manager started stays at the head of its queue until it reports its end with
/// `SequenceManager::StartNext`.
class ISequenced {
public:
    virtual ~ISequenced() = default;

    /// Larger runs earlier.
    virtual int Priority() const = 0;
    virtual bool Complete() const = 0;
    /// Prepares the item before it starts.
    virtual void BeforeTask() = 0;
    /// Abandons the item while it runs.
    virtual void SkipTask() = 0;
    /// The routine that runs the item.
    virtual Engine::Routine StartTask() = 0;
};

}  // namespace Ostrello
