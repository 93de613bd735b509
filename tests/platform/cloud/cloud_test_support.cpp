/*
 * Turns callback-style cloud calls into blocking ones for tests. A call is started with a callback
 * that fills an optional, and the client is then polled until that optional holds an outcome. The
 * callback keeps a reference to the optional, so it has to outlive the wait.
 */
#include "platform/cloud/cloud_test_support.h"

#include <chrono>
#include <thread>

namespace Testing {

template <class T>
const Engine::CloudOutcome<T>& AwaitOutcome(Engine::CloudClient& client,
                                            std::optional<Engine::CloudOutcome<T>>& outcome, bool realTime) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int frame = 0; !outcome; ++frame) {
        // Without real time, frames 0 to 20 are polled, which gives the backend 21 polls to
        // answer; the clock then plays no part in giving up.
        if (realTime ? std::chrono::steady_clock::now() > deadline : frame > 20) {
            outcome = Engine::CloudOutcome<T>::Failed(
                {Engine::CloudService::Transport, -1, "the test gave up", {}});
            break;
        }
        client.Poll();
        if (realTime && !outcome) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *outcome;
}

// The template's body is in this source file, so a test that awaits another value type needs an
// instantiation here or it will not link.
template const Engine::CloudOutcome<std::string>& AwaitOutcome(
    Engine::CloudClient&, std::optional<Engine::CloudOutcome<std::string>>&, bool);
template const Engine::CloudOutcome<Engine::CloudUser>& AwaitOutcome(
    Engine::CloudClient&, std::optional<Engine::CloudOutcome<Engine::CloudUser>>&, bool);
template const Engine::CloudOutcome<Engine::CloudRemoteConfig::Values>& AwaitOutcome(
    Engine::CloudClient&, std::optional<Engine::CloudOutcome<Engine::CloudRemoteConfig::Values>>&, bool);
template const Engine::CloudOutcome<bool>& AwaitOutcome(Engine::CloudClient&,
                                                        std::optional<Engine::CloudOutcome<bool>>&, bool);

Engine::CloudOutcome<std::string> CallFunction(Engine::CloudClient& client, const std::string& name,
                                               const std::string& data, bool realTime) {
    std::optional<Engine::CloudOutcome<std::string>> outcome;
    client.Functions().Call(name, data, Into(outcome));
    // Returned by value, which copies the outcome out of the local optional before that goes away.
    return AwaitOutcome(client, outcome, realTime);
}

Engine::CloudUser SignInAnonymously(Engine::CloudClient& client, bool realTime) {
    std::optional<Engine::CloudOutcome<Engine::CloudUser>> outcome;
    client.Auth().SignInAnonymously(Into(outcome));
    const auto& ended = AwaitOutcome(client, outcome, realTime);
    EXPECT_TRUE(ended.Succeeded()) << ended.Failure().message;
    return ended.Succeeded() ? ended.Value() : Engine::CloudUser{};
}

}  // namespace Testing
