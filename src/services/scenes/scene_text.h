#pragma once

#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Engine {
class Text;
}

namespace Ostrello {

/// Names the active scene in its object's text, a quarter of a second after it is enabled and
/// after every scene start: the scene's own name, or the text its conversions give for it.
class SceneText : public Engine::Component {
public:
    struct SceneTextConversion {
        static void Describe(Engine::TypeBuilder<SceneTextConversion>& type);
        /// Writes `textValue` when `activeScene` is this conversion's scene.
        void TryApply(Engine::Text& text, const std::string& activeScene) const;

        std::string sceneName;
        std::string textValue;
    };

    static void Describe(Engine::TypeBuilder<SceneText>& type);

    bool useSceneName = false;
    std::vector<SceneTextConversion> sceneTextConversions;
    Engine::Ref<Engine::Text> text;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void StartUpdate();
    Engine::Routine UpdateName();
};

}  // namespace Ostrello
