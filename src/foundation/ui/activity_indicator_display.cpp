/*
 * Counts activities on top of the base display: after two calls to Show, the first Hide only
 * lowers the count from 2 to 1.
 */
#include "foundation/ui/activity_indicator_display.h"

namespace Ostrello {

void ActivityIndicatorDisplay::Describe(Engine::TypeBuilder<ActivityIndicatorDisplay>&) {}

void ActivityIndicatorDisplay::Show() {
    const bool first = activityCount == 0;
    ++activityCount;
    if (first || !GetSceneObject().ActiveSelf()) DisplayBehaviour::Show();
}

void ActivityIndicatorDisplay::Hide() {
    if (--activityCount > 0) return;
    activityCount = 0;
    DisplayBehaviour::Hide();
}

}  // namespace Ostrello
