#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Ostrello {

/// Kept only on the platforms it names: switched off when enabled on any other. The game is
/// built for `Android`, whatever machine runs it.
class PlatformSpecificObject : public Engine::Component {
public:
    enum class Platforms : std::int32_t {
        None = 0,
        iOS = 2,
        Android = 4,
        WindowsStore = 8,
        WindowsStandAlone = 16,
        Switch = 32,
        PS4 = 64,
    };
    static constexpr Platforms RUNNING_PLATFORM = Platforms::Android;

    static void Describe(Engine::TypeBuilder<PlatformSpecificObject>& type);

    std::int32_t includePlatforms = 0;  // flags of `Platforms`

protected:
    void OnEnabled() override;
};

/// Kept only in the build kinds it names: switched off when enabled in any other. The game is
/// built as a `Release`.
class EnvironmentSpecificObject : public Engine::Component {
public:
    enum class BuildEnvironment : std::int32_t { None = 0, Debug = 2, Release = 4, Test = 8 };
    static constexpr BuildEnvironment RUNNING_ENVIRONMENT = BuildEnvironment::Release;

    static void Describe(Engine::TypeBuilder<EnvironmentSpecificObject>& type);

    std::int32_t includeEnvironment = 0;  // flags of `BuildEnvironment`

protected:
    void OnEnabled() override;
};

}  // namespace Ostrello
