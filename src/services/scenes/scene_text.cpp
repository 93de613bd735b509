/*
 * Writes a label for the active scene through a short delayed routine. Enabling the object and
 * each scene start both lead to StartUpdate, and UpdateName then picks the scene's own name or a
 * matching conversion.
 */
#include "services/scenes/scene_text.h"

#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "services/scenes/scene_controls.h"

namespace Ostrello {

void SceneText::SceneTextConversion::Describe(Engine::TypeBuilder<SceneTextConversion>& type) {
    type.Field("sceneName", &SceneTextConversion::sceneName)
        .Field("textValue", &SceneTextConversion::textValue);
}

void SceneText::SceneTextConversion::TryApply(Engine::Text& target, const std::string& activeScene) const {
    if (activeScene == sceneName) target.text = textValue;
}

void SceneText::Describe(Engine::TypeBuilder<SceneText>& type) {
    type.Field("useSceneName", &SceneText::useSceneName)
        .Field("sceneTextConversions", &SceneText::sceneTextConversions);
}

void SceneText::OnCreated() {
    Component::OnCreated();
    text = GetComponent<Engine::Text>();
    SceneControls::onSceneStart().Subscribe(this, [this] { StartUpdate(); });
}

void SceneText::OnEnabled() {
    Component::OnEnabled();
    StartUpdate();
}

void SceneText::OnDestroyed() {
    Component::OnDestroyed();
    SceneControls::onSceneStart().Unsubscribe(this);
}

void SceneText::StartUpdate() {
    // The scene-start subscription lasts while the object is inactive, so the notice can arrive
    // then; enabling it later starts the update anyway.
    if (GetSceneObject().ActiveInHierarchy()) StartRoutine(UpdateName());
}

Engine::Routine SceneText::UpdateName() {
    co_await Engine::Seconds{0.25f};
    // Looked up only after the wait, since text or scene may have changed or gone meanwhile.
    Engine::Text* target = text.Get();
    Engine::Scene* active = Engine::World::Current().ActiveScene();
    if (!target || !active) co_return;
    if (useSceneName) {
        target->text = active->Name();
        co_return;
    }
    // No early exit: of several conversions for one scene, the last wins.
    for (const SceneTextConversion& conversion : sceneTextConversions)
        conversion.TryApply(*target, active->Name());
}

}  // namespace Ostrello
