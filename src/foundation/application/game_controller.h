#pragma once

#include "engine/content/asset.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Ostrello {

/// The base of a game's controller asset: the current one, whether a game is being played, and
/// the player object (the one tagged "Player"), cached. T is the concrete controller.
template <class T>
class GameController : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<GameController>& type) {
        type.Field("Playing", &GameController::playing_);
    }

    static T* Current() { return State().current.Get(); }
    static void SetCurrent(T* controller) { State().current = controller; }

    bool Playing() const { return playing_; }
    void SetPlaying(bool playing) { playing_ = playing; }

    /// The cached player object while it exists, else the object tagged "Player", cached.
    Engine::SceneObject* Player() {
        if (!playerSceneObject) playerSceneObject = Engine::World::Current().FindWithTag("Player");
        return playerSceneObject.Get();
    }
    /// Forgets the cached component along with the old object.
    void SetPlayer(Engine::SceneObject* object) {
        playerSceneObject = object;
        player = nullptr;
    }
    /// The player's TYPE component, looked up again unless the cached one is exactly a TYPE.
    template <class TYPE>
    TYPE* GetPlayer() {
        Engine::Component* cached = player.Get();
        if (!cached || typeid(*cached) != typeid(TYPE)) {
            playerSceneObject = Engine::World::Current().FindWithTag("Player");
            player = playerSceneObject ? playerSceneObject->GetComponent<TYPE>() : nullptr;
        }
        return dynamic_cast<TYPE*>(player.Get());
    }
    /// Calls the operation `message` on every component of the player object, when there is one.
    void SendMessageToPlayer(std::string_view message) {
        if (Engine::SceneObject* object = Player()) object->SendMessage(message);
    }

    virtual void OpenGame() = 0;
    virtual void StartGame() = 0;
    virtual void EndGame() = 0;
    virtual void ExitGame() = 0;
    virtual void ResetGame() = 0;

protected:
    Engine::Ref<Engine::Component> player;
    Engine::Ref<Engine::SceneObject> playerSceneObject;

private:
    struct RunState {
        Engine::Ref<T> current;
    };
    static RunState& State() { return Engine::World::Current().RunStatic<RunState>(); }

    bool playing_ = false;
};

}  // namespace Ostrello
