#pragma once

#include "foundation/application/cache_behaviour.h"
#include "foundation/application/callback_list.h"

namespace Ostrello::Control {

/// A selected flag with callbacks for selecting and releasing; the input limiter hooks the release.
class Selectable : public CacheBehaviour {
public:
    static void Describe(Engine::TypeBuilder<Selectable>& type);

    virtual bool Selected() const { return selected_; }
    virtual void SetSelected(bool selected) { selected_ = selected; }

    /// Runs the select callbacks; `Selected` stays as it is.
    void OnSelect() { onSelectActions.Raise(); }
    /// Runs the release callbacks; `Selected` stays as it is.
    void OnRelease() { onReleaseActions.Raise(); }
    /// Flips `Selected`, then runs the select or the release callbacks.
    void ToggleSelected();

    CallbackList onSelectActions;
    CallbackList onReleaseActions;

private:
    bool selected_ = false;
};

}  // namespace Ostrello::Control
