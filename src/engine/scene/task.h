#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// Lets one side ask work elsewhere to stop; the tokens it hands out see the request.
class CancellationSource {
public:
    CancellationSource() : state_(std::make_shared<State>()) {}
    void Cancel() { state_->cancelled = true; }
    bool IsCancelled() const { return state_->cancelled; }

private:
    friend class CancellationToken;
    struct State {
        bool cancelled = false;
    };
    std::shared_ptr<State> state_;
};

/// Sees whether its source asked to stop; a default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    CancellationToken(const CancellationSource& source)
        : state_(source.state_) {}  // NOLINT: passed as a token
    bool IsCancelled() const { return state_ && state_->cancelled; }

private:
    std::shared_ptr<CancellationSource::State> state_;
};

/// Waits `milliseconds` of real time, whatever the time scale; 0 or less completes at once.
/// `co_await` gives true when the time passed and false when the token was cancelled first.
struct Delay {
    explicit Delay(int waitMilliseconds, const CancellationToken& cancellation = {})
        : milliseconds(waitMilliseconds), token(cancellation) {}
    int milliseconds;
    CancellationToken token;
};

/// Waits for the next frame, in a task.
struct TaskFrame {};

/// A fire-and-forget flow on the main thread that is hosted by no component: it runs at once up to
/// its first wait, outlasts deactivation, and resumes from the frame loop. A failure is logged.
class Task {
public:
    struct promise_type {
        Task get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Waits are taken by reference: a compiler we build with destroys by-value temporaries of a
        // co_await expression twice.
        auto await_transform(const Delay& delay);
        auto await_transform(TaskFrame frame);
        template <class A>
        requires(!std::is_same_v<std::remove_cvref_t<A>, Delay> &&
                 !std::is_same_v<std::remove_cvref_t<A>, TaskFrame>) A && await_transform(A&& awaitable) {
            return std::forward<A>(awaitable);
        }
    };
};

namespace Detail {
/// Queues `handle` to resume on the main thread (implemented by the world).
void QueueTaskWait(std::coroutine_handle<> handle, double realSeconds, bool nextFrame,
                   CancellationToken token, bool* elapsed);

struct DelayAwaiter {
    Delay delay;
    bool elapsed = true;
    bool await_ready() const noexcept { return delay.milliseconds <= 0 && !delay.token.IsCancelled(); }
    void await_suspend(std::coroutine_handle<> handle) {
        QueueTaskWait(handle, delay.milliseconds / 1000.0, false, delay.token, &elapsed);
    }
    bool await_resume() const noexcept { return elapsed && !delay.token.IsCancelled(); }
};

struct FrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { QueueTaskWait(handle, 0, true, {}, nullptr); }
    void await_resume() const noexcept {}
};
}  // namespace Detail

inline auto Task::promise_type::await_transform(const Delay& delay) { return Detail::DelayAwaiter{delay}; }
inline auto Task::promise_type::await_transform(TaskFrame) { return Detail::FrameAwaiter{}; }

}  // namespace Engine
