#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

// What a routine can wait for, besides another Routine.
struct Seconds {
    float seconds;
};
struct UnscaledSeconds {
    float seconds;
};
struct NextStep {};

// A piece of behaviour that unfolds over several steps; see Component::StartRoutine.
// Write it as a member function and take its parameters by value: it outlives the call.
class [[nodiscard]] Routine final {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::function<bool()> canGoOn;
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Runs on if its wait is over. True once it has ended.
    bool Advance();

    // Awaiting a routine runs it to its end.
    bool await_ready() { return Advance(); }
    void await_suspend(Handle waiting);
    void await_resume() {}

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

// Waits until the condition, asked once a step, holds.
class Until final {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle waiting) { waiting.promise().canGoOn = std::move(condition); }
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

Until operator co_await(Seconds wait);
Until operator co_await(UnscaledSeconds wait);
Until operator co_await(NextStep);

}  // namespace platform
