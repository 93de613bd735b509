#pragma once

#include "engine/scene/component.h"
#include "foundation/application/initializable.h"

namespace Ostrello {

/// Runs the tags of every template connection on their template objects once the keys are ready,
/// at the moment `initializeMethod` chooses.
class TagRunner : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TagRunner>& type);

    /// Once the keys are ready (at once when they are), every loaded connection's tags, in the
    /// order the content registry lists them.
    void Run();

    InitializeMethod initializeMethod = InitializeMethod::Created;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
};

}  // namespace Ostrello
