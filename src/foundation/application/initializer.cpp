/*
 * Runs Initialize on a set of receivers, started by the lifecycle hook that matches
 * initializeMethod or by a direct call. Each run rebuilds receivers_, either from the hierarchy or
 * from receiverObjects, then walks a copy of it. With None no hook matches, so only direct calls
 * start it.
 */
#include "foundation/application/initializer.h"

#include "engine/scene/scene_object.h"
#include "foundation/extensions/interface_extensions.h"

namespace Ostrello {

void Initializer::Describe(Engine::TypeBuilder<Initializer>& type) {
    type.Field("forceReceiverInitialization", &Initializer::forceReceiverInitialization)
        .Field("findReceiversOnInitialize", &Initializer::findReceiversOnInitialize)
        .Field("initializeMethod", &Initializer::initializeMethod)
        .Field("receiverObjects", &Initializer::receiverObjects)
        .Method("Initialize", &Initializer::Initialize);
}

void Initializer::ResolveReceivers() {
    receivers_.clear();
    for (IInitializable* receiver : ExtensionMethods::Validate<IInitializable>(receiverObjects))
        receivers_.emplace_back(receiver);
}

void Initializer::Initialize() {
    if (initializing_) return;
    initializing_ = true;
    try {
        if (findReceiversOnInitialize) {
            std::vector<IInitializable*> found;
            GetSceneObject().GetComponentsInChildren(found, true);
            receivers_.assign(found.begin(), found.end());
        } else {
            ResolveReceivers();
        }
        // A receiver may change the list; initialise those collected now.
        const std::vector<Engine::Ref<IInitializable>> receivers = receivers_;
        for (const auto& receiver : receivers) {
            IInitializable* each = receiver.Get();
            if (!each || each == this) continue;
            // A nested Initializer always reports false from Initialized, so it is run each time
            // even without the force flag.
            if (forceReceiverInitialization || !each->Initialized()) each->Initialize();
        }
    } catch (...) {
        // Without this reset a receiver that throws would leave the guard set, and every later
        // call would return at once.
        initializing_ = false;
        throw;
    }
    initializing_ = false;
}

void Initializer::OnCreated() {
    if (initializeMethod == InitializeMethod::Created) Initialize();
}

void Initializer::OnStarted() {
    if (initializeMethod == InitializeMethod::Started) Initialize();
}

void Initializer::OnEnabled() {
    if (initializeMethod == InitializeMethod::Enabled) Initialize();
}

}  // namespace Ostrello
