#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Component;
class World;
struct RoutineRecord;

/// Waits until the next frame's routine phase.
struct NextFrame {};
/// Waits until the end of this frame, after drawing.
struct EndOfFrame {};
/// Waits until after the next physics step.
struct PhysicsStep {};
/// Waits this many seconds of game time (scaled). A wait of 0 resumes in a later frame.
struct Seconds {
    float seconds;
};
/// Waits this many seconds of real time, whatever the time scale.
struct RealSeconds {
    float seconds;
};
/// Waits until the condition holds; it is checked once a frame. Name the condition before the
/// wait (see the note on temporaries in `Routine`).
struct Until {
    // A template, so that a lambda holding only references makes no temporary function object.
    template <class F>
    explicit Until(const F& check) : condition(check) {}
    std::function<bool()> condition;
};

/// A routine: a coroutine that a component hosts and the engine resumes once its wait is over.
/// Its first step runs inside the call that starts it; it ends when it returns, when it is stopped,
/// and when its host's scene object is deactivated or destroyed. A routine awaiting another runs
/// that one in place and goes on when it ends. Arguments are taken by value.
///
/// The compiler we build with destroys twice any temporary that owns memory (a string made from a
/// literal, a lambda holding copies, a braced record) when it is made inside a `co_await`
/// expression. So name such values first: `std::string text = "Hi"; co_await Say(text);`. Waits
/// with only numbers (`Seconds{1}`) and routines called with named arguments are safe.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle handle) noexcept {
                    auto next = handle.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        auto await_transform(NextFrame wait);
        auto await_transform(EndOfFrame wait);
        auto await_transform(PhysicsStep wait);
        auto await_transform(Seconds wait);
        auto await_transform(RealSeconds wait);
        // Taken by reference: a compiler we build with destroys by-value temporaries of a co_await
        // expression twice.
        auto await_transform(const Until& wait);
        auto await_transform(Routine&& nested);
        auto await_transform(Routine& nested);

        RoutineRecord* record = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    /// Hands the coroutine to whoever runs it from now on.
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// What a running routine waits for.
enum class RoutineWait : std::uint8_t { None, NextFrame, EndOfFrame, PhysicsStep, GameTime, RealTime, Until };

/// The engine's record of one started routine: its host, its outermost coroutine, the innermost
/// one that is suspended, and what it waits for.
struct RoutineRecord {
    std::uint64_t id = 0;
    Component* host = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    RoutineWait wait = RoutineWait::None;
    double resumeAt = 0;          // seconds of game or real time
    std::uint64_t waitFrame = 0;  // the frame in which the wait began
    std::uint64_t waitPass = 0;   // the routine pass during or after which it began
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
};

/// Names a started routine so that it can be stopped; stopping a finished one is harmless.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace Detail {
/// Records the wait of the routine that `handle` belongs to (implemented by the world).
void BeginWait(RoutineRecord* record, std::coroutine_handle<> handle, RoutineWait wait, double seconds,
               std::function<bool()> condition);

struct WaitAwaiter {
    RoutineRecord* record;
    RoutineWait wait;
    double seconds;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        BeginWait(record, handle, wait, seconds, std::move(condition));
    }
    void await_resume() const noexcept {}
};

struct NestedAwaiter {
    Routine nested;
    RoutineRecord* record;
    bool await_ready() const noexcept { return !nested; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
        Routine::Handle child = NestedHandle();
        child.promise().continuation = parent;
        child.promise().record = record;
        if (record) record->leaf = child;
        return child;
    }
    void await_resume() {
        if (owned && owned.promise().failure) std::rethrow_exception(owned.promise().failure);
    }
    Routine::Handle NestedHandle() {
        // Kept owned by `nested` so that stopping the outer routine frees this one too.
        Routine::Handle handle = nested.Release();
        nested = Routine();
        owned = handle;
        return handle;
    }
    Routine::Handle owned;
    ~NestedAwaiter() {
        if (owned) owned.destroy();
    }
    NestedAwaiter(Routine routine, RoutineRecord* owner) : nested(std::move(routine)), record(owner) {}
    NestedAwaiter(NestedAwaiter&& other) noexcept
        : nested(std::move(other.nested)), record(other.record), owned(std::exchange(other.owned, {})) {}
    NestedAwaiter(const NestedAwaiter&) = delete;
    NestedAwaiter& operator=(const NestedAwaiter&) = delete;
    NestedAwaiter& operator=(NestedAwaiter&&) = delete;
};
}  // namespace Detail

inline auto Routine::promise_type::await_transform(NextFrame) {
    return Detail::WaitAwaiter{record, RoutineWait::NextFrame, 0, {}};
}
inline auto Routine::promise_type::await_transform(EndOfFrame) {
    return Detail::WaitAwaiter{record, RoutineWait::EndOfFrame, 0, {}};
}
inline auto Routine::promise_type::await_transform(PhysicsStep) {
    return Detail::WaitAwaiter{record, RoutineWait::PhysicsStep, 0, {}};
}
inline auto Routine::promise_type::await_transform(Seconds wait) {
    return Detail::WaitAwaiter{record, RoutineWait::GameTime, wait.seconds, {}};
}
inline auto Routine::promise_type::await_transform(RealSeconds wait) {
    return Detail::WaitAwaiter{record, RoutineWait::RealTime, wait.seconds, {}};
}
inline auto Routine::promise_type::await_transform(const Until& wait) {
    return Detail::WaitAwaiter{record, RoutineWait::Until, 0, wait.condition};
}
inline auto Routine::promise_type::await_transform(Routine&& nested) {
    return Detail::NestedAwaiter(std::move(nested), record);
}
inline auto Routine::promise_type::await_transform(Routine& nested) {
    return Detail::NestedAwaiter(std::move(nested), record);
}

}  // namespace Engine
