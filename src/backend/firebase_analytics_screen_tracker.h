#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Ostrello {

/// Reports the screen a panel stands for when it is enabled, and the screen before it when it is
/// disabled. The history, shared by every tracker, holds one level.
class FirebaseAnalyticsScreenTracker : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FirebaseAnalyticsScreenTracker>& type);

    struct History {
        std::string CurrentScreenName;
        std::string CurrentScreenClass;
        std::string PreviousScreenName;
        std::string PreviousScreenClass;
    };
    static History& Screens() { return Engine::World::Current().RunStatic<History>(); }

    void SetCurrentScreen();
    void SetPreviousScreen();

    std::string screenName;
    std::string screenClass;
    bool ignoreFirstOnEnabled = true;
    bool ignoreFirstOnDisabled = true;
    bool setScreenOnEnabled = true;
    bool setPreviousOnDisabled = false;
    bool cacheScreen = true;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Report(const std::string& name, const std::string& className);

    bool ignoredOnEnabled_ = false;
    bool ignoredOnDisabled_ = false;
};

}  // namespace Ostrello
