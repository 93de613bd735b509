/*
 * Hands work from other threads to the main thread through a locked queue. Invoke and InvokeAsync
 * run the action directly when already on the main thread and otherwise append it through Enqueue;
 * OnFrame takes actions from the front and runs them. A caller blocked in Invoke polls a shared
 * state that OnFrame sets after the action, or that Enqueue or Close sets to failed. Until
 * OnEnabled records its thread, no caller counts as the main one and everything is queued.
 */
#include "foundation/application/dispatcher.h"

#include <chrono>

#include "base/log.h"
#include "engine/scene/world.h"
#include "foundation/application/singleton.h"

namespace Ostrello {

// Shared by the waiting thread and the main thread, so that either may outlive the other.
struct Dispatcher::Waiter {
    enum : int { Pending, Done, Failed };
    std::atomic<int> state{Pending};
};

void Dispatcher::Describe(Engine::TypeBuilder<Dispatcher>&) {}

Dispatcher::~Dispatcher() { Close(); }

Dispatcher* Dispatcher::Existing() {
    return Engine::World::Current().RunStatic<RunState>().localInstance.Get();
}

Dispatcher* Dispatcher::Instance() {
    Dispatcher* instance = Existing();
    if (!instance)
        Engine::Log::Error("No instance of type {} exists in the scene, you must add one manually.",
                           Detail::FullTypeName(typeid(Dispatcher)));
    return instance;
}

bool Dispatcher::IsMainThread() const { return std::this_thread::get_id() == mainThread_.load(); }

void Dispatcher::OnEnabled() {
    Engine::World::Current().RunStatic<RunState>().localInstance = this;
    mainThread_ = std::this_thread::get_id();
}

void Dispatcher::InvokeAsync(std::function<void()> action) {
    if (IsMainThread()) {
        action();
        return;
    }
    Enqueue({std::move(action), nullptr});
}

bool Dispatcher::Invoke(std::function<void()> action) {
    auto waiter = std::make_shared<Waiter>();
    // Queueing from the main thread would wait forever, since that same thread has to run OnFrame.
    // Run directly, a failing action throws to the caller instead of giving false.
    if (IsMainThread()) {
        action();
        return true;
    }
    Enqueue({std::move(action), waiter});
    using namespace std::chrono_literals;
    while (waiter->state.load() == Waiter::Pending) std::this_thread::sleep_for(5ms);
    return waiter->state.load() == Waiter::Done;
}

void Dispatcher::Enqueue(Queued queued) {
    std::lock_guard lock(lockObject_);
    if (closed_) {
        // This action will not be drained, so the state must change here or the caller in Invoke
        // would poll without end.
        if (queued.waiter) queued.waiter->state = Waiter::Failed;
        return;
    }
    actions_.push_back(std::move(queued));
}

void Dispatcher::OnFrame() {
    // The lock is held for the whole drain; a failing action ends it, and those behind it wait
    // for the next frame.
    std::lock_guard lock(lockObject_);
    while (!actions_.empty()) {
        // Taken off the queue before it runs, so an action that throws is not tried again next
        // frame.
        Queued head = std::move(actions_.front());
        actions_.pop_front();
        try {
            head.action();
        } catch (...) {
            if (head.waiter) head.waiter->state = Waiter::Failed;
            throw;
        }
        if (head.waiter) head.waiter->state = Waiter::Done;
    }
}

void Dispatcher::OnQuitting() { Close(); }

void Dispatcher::Close() {
    std::lock_guard lock(lockObject_);
    closed_ = true;
    for (Queued& queued : actions_)
        if (queued.waiter) queued.waiter->state = Waiter::Failed;
    actions_.clear();
}

}  // namespace Ostrello
