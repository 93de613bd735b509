#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/scene/component.h"

namespace Ostrello {

/// Carries actions from other threads onto the main thread, where they run in the order queued
/// during the next frame. One must stand in the scene; it is never made on demand.
class Dispatcher : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Dispatcher>& type);

    ~Dispatcher() override;

    /// The dispatcher enabled last; none (with an error) when there is none. Main thread only:
    /// a thread that needs it takes it before it starts.
    static Dispatcher* Instance();
    /// The dispatcher enabled last, or none, without complaint: for callers that do without one.
    static Dispatcher* Existing();

    /// Any thread: whether the caller is the thread that enabled the dispatcher.
    bool IsMainThread() const;
    /// Any thread: runs `action` at once on the main thread, else queues it for the next drain.
    void InvokeAsync(std::function<void()> action);
    /// Any thread: runs `action` on the main thread and returns once it has run. False when it
    /// failed, or was dropped because the dispatcher went away or the application quit first.
    bool Invoke(std::function<void()> action);

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnQuitting() override;

private:
    struct Waiter;
    struct Queued {
        std::function<void()> action;
        std::shared_ptr<Waiter> waiter;  // null for InvokeAsync
    };
    struct RunState {
        Engine::Ref<Dispatcher> localInstance;
    };

    void Enqueue(Queued queued);
    /// Releases every waiting thread and refuses later work.
    void Close();

    std::atomic<std::thread::id> mainThread_{};
    std::mutex lockObject_;
    std::deque<Queued> actions_;  // guarded by lockObject_
    bool closed_ = false;         // guarded by lockObject_
};

}  // namespace Ostrello
