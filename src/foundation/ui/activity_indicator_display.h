#pragma once

#include "foundation/display/display_behaviour.h"

namespace Ostrello {

/// A busy indicator shown while any of several overlapping activities runs: each activity calls
/// `Show` when it starts and `Hide` when it ends.
class ActivityIndicatorDisplay : public DisplayBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ActivityIndicatorDisplay>& type);

    /// Counts the activity, and shows the indicator when it is off or no activity ran before, so a
    /// hidden indicator still active (or deactivating) is shown again.
    void Show() override;
    /// Hides it when the last activity has ended; more ends than starts keep the count at 0.
    void Hide() override;

    int ActivityCount() const { return activityCount; }

private:
    int activityCount = 0;
};

}  // namespace Ostrello
