/*
 * Drives coroutines from outside: a wait leaves its condition in the promise, and Advance resumes
 * the coroutine once that condition holds. Waits on time become conditions over the step count or
 * a Deadline.
 */
#include "platform/core/routine.h"

#include "platform/core/math.h"
#include "platform/core/time.h"

namespace platform {
namespace {

Until StepsPassed(int count) {
    return Until([due = Time::StepCount() + count] { return Time::StepCount() >= due; });
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Advance() {
    if (handle.done()) return true;
    promise_type& promise = handle.promise();
    if (promise.canGoOn && !promise.canGoOn()) return false;
    // Emptied before resuming, because the coroutine stores its next condition while it runs.
    promise.canGoOn = nullptr;
    handle.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return handle.done();
}

void Routine::await_suspend(Handle waiting) {
    waiting.promise().canGoOn = [this] { return Advance(); };
}

Until operator co_await(Seconds wait) {
    return Until([deadline = Deadline(wait.seconds)] { return deadline.HasPassed(); });
}

Until operator co_await(UnscaledSeconds wait) {
    // Half a second gives 30 steps; a wait that rounds to 0 still takes one.
    return StepsPassed(std::max(1, RoundToInt(wait.seconds / Time::kStepSeconds)));
}

Until operator co_await(NextStep) {
    return StepsPassed(1);
}

}  // namespace platform
