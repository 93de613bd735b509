#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/application/initializable.h"

namespace Ostrello {

/// Initialises a set of receivers at the moment `initializeMethod` chooses: those that designers
/// list, or every one in its own hierarchy. It is itself initialisable, so initializers chain.
class Initializer : public Engine::Component, public IInitializable {
public:
    static void Describe(Engine::TypeBuilder<Initializer>& type);

    /// Collects the receivers, then initialises each that is not yet initialised (or all, when
    /// forced), in order. Never itself, and never again while it is already initialising, so
    /// initializers that list or find each other end.
    void Initialize() override;
    bool Initialized() const override { return false; }
    const std::vector<Engine::Ref<IInitializable>>& Receivers() const { return receivers_; }

    bool forceReceiverInitialization = false;
    bool findReceiversOnInitialize = false;
    InitializeMethod initializeMethod = InitializeMethod::Created;
    std::vector<Engine::Ref<Engine::Object>> receiverObjects;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnSettingsChanged() override { ResolveReceivers(); }

private:
    void ResolveReceivers();

    std::vector<Engine::Ref<IInitializable>> receivers_;
    bool initializing_ = false;
};

}  // namespace Ostrello
