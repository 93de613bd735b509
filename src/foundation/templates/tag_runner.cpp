#include "foundation/templates/tag_runner.h"

#include "foundation/content/asset_manager.h"
#include "foundation/keys/key.h"
#include "foundation/templates/template_connection.h"

namespace Ostrello {

void TagRunner::Describe(Engine::TypeBuilder<TagRunner>& type) {
    type.Field("initializeMethod", &TagRunner::initializeMethod).Method("Run", &TagRunner::Run);
}

void TagRunner::Run() {
    // The pass needs nothing of this runner, so it may outlive it.
    Key::InvokeOnKeysReady([] {
        for (TemplateConnection* connection : AssetManager::LoadAll<TemplateConnection>())
            connection->RunTags();
    });
}

void TagRunner::OnCreated() {
    if (initializeMethod == InitializeMethod::Created) Run();
}

void TagRunner::OnStarted() {
    if (initializeMethod == InitializeMethod::Started) Run();
}

void TagRunner::OnEnabled() {
    if (initializeMethod == InitializeMethod::Enabled) Run();
}

}  // namespace Ostrello
