#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"

namespace platform {

// The delayed calls and running routines of the game. Components reach it through Invoke and StartRoutine.
class Scheduler final {
public:
    struct Job {
        Lifetime owner;
        bool isOver = false;
        std::optional<Deadline> deadline;
        Callback<> call;
        std::optional<Routine> routine;
    };

    std::weak_ptr<Job> CallAfter(const Object& owner, float seconds, Callback<> call);
    std::weak_ptr<Job> Start(const Object& owner, Routine routine);
    void CancelCalls(const Object& owner);
    void StopRoutines(const Object& owner);

    void Step();
    void Clear();

private:
    using Jobs = std::vector<std::shared_ptr<Job>>;

    void MakeDueCalls();
    void AdvanceRoutines();

    Jobs calls;
    Jobs routines;
};

// A delayed call or routine that may still be pending. Dropping the handle does not cancel it.
class Task final {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Scheduler::Job> job) : job(std::move(job)) {}

    bool IsPending() const;
    void Cancel();

private:
    std::weak_ptr<Scheduler::Job> job;
};

}  // namespace platform
