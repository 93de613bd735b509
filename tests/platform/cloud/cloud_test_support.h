#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/cloud/cloud_client.h"

namespace Testing {

// Polls as the frame loop does until `outcome` is set: a bounded number of frames for the local
// backend, or up to five seconds of real time when sockets are involved.
template <class T>
const Engine::CloudOutcome<T>& AwaitOutcome(Engine::CloudClient& client,
                                            std::optional<Engine::CloudOutcome<T>>& outcome,
                                            bool realTime = false);

template <class T>
Engine::CloudCallback<T> Into(std::optional<Engine::CloudOutcome<T>>& outcome) {
    return [&outcome](const Engine::CloudOutcome<T>& ended) { outcome = ended; };
}

/// Calls a function and waits for its answer.
Engine::CloudOutcome<std::string> CallFunction(Engine::CloudClient& client, const std::string& name,
                                               const std::string& data, bool realTime = false);
/// Signs in anonymously and waits; fails the test if that fails.
Engine::CloudUser SignInAnonymously(Engine::CloudClient& client, bool realTime = false);

}  // namespace Testing
