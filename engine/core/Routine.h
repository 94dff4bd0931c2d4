#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// What a suspended routine waits for; checked once a frame after Update.
struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Until, Task };
    Kind kind = Kind::None;
    double until = 0;                 // clock value for the seconds kinds
    int64_t frame = 0;                // frame in which the wait began
    std::function<bool()> condition;  // Until and Task
};

// A frame-loop routine written as a C++20 coroutine:
//   Routine CRBlink() { co_await WaitForSeconds(0.5f); ... co_await NextFrame(); ... }
// It starts lazily: Component::StartCoroutine runs it up to its first wait. A routine may co_await
// another Routine, which then runs in its place until it finishes.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;  // nested routine being awaited
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto caller = h.promise().parent;
                if (caller) {
                    caller.promise().child = {};
                    return caller;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    // co_await on a nested routine: runs it at once, resumes the caller when it is done.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            parent.promise().child = child;
            child.promise().parent = parent;
            return child;
        }
        void await_resume() {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{_handle}; }

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// Identifies a running routine, to stop it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
RoutineWait MakeWait(RoutineWait::Kind kind, double seconds);
}  // namespace detail

// Resumes on the next frame.
detail::WaitAwaiter NextFrame();
// Resumes once this many seconds of scaled game time have passed (never while the time scale is 0).
detail::WaitAwaiter WaitForSeconds(float seconds);
// Resumes once this many seconds of real time have passed, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes on the first frame check at which the condition holds (checked first on the next frame).
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

// A result that arrives later on the main thread: an async load, an ad answer, a fetch.
template <class T>
class Task {
public:
    struct State {
        bool done = false;
        std::optional<T> value;
        std::vector<std::function<void(const T&)>> continuations;
    };

    Task() : _state(std::make_shared<State>()) {}
    static Task FromResult(T value) {
        Task t;
        t.SetResult(std::move(value));
        return t;
    }

    bool IsDone() const { return _state->done; }
    const T& Result() const { return *_state->value; }  // only once done
    void SetResult(T value) {
        if (_state->done) return;
        _state->value = std::move(value);
        _state->done = true;
        auto continuations = std::move(_state->continuations);
        for (auto& c : continuations) c(*_state->value);
    }
    // Runs at once if already done.
    void OnCompleted(std::function<void(const T&)> fn) const {
        if (_state->done)
            fn(*_state->value);
        else
            _state->continuations.push_back(std::move(fn));
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(Routine::Handle h) {
            RoutineWait w = detail::MakeWait(RoutineWait::Kind::Task, 0);
            w.condition = [s = state] { return s->done; };
            h.promise().wait = std::move(w);
        }
        const T& await_resume() const { return *state->value; }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

private:
    std::shared_ptr<State> _state;
};

}  // namespace engine
