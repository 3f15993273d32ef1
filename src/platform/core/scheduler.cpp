/*
 * Keeps delayed calls and routines as shared jobs, each tied to the Lifetime of its owner. Step
 * makes the due calls before it advances the routines, and each pass erases its finished jobs at
 * the end. Cancelling merely sets isOver, so a list that is being walked keeps its shape. A Task
 * holds a weak pointer and reads as not pending once its job is gone.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

namespace platform {
namespace {

using JobPointer = std::shared_ptr<Scheduler::Job>;

bool IsFinished(const JobPointer& job) {
    return job->isOver || !job->owner.IsAlive();
}

void EndJobsOf(const Object& owner, const std::vector<JobPointer>& jobs) {
    for (const JobPointer& job : jobs) {
        if (job->owner == owner.GetLifetime()) job->isOver = true;
    }
}

JobPointer AddJob(const Object& owner, std::vector<JobPointer>& jobs) {
    jobs.push_back(std::make_shared<Scheduler::Job>());
    jobs.back()->owner = owner.GetLifetime();
    return jobs.back();
}

}  // namespace

std::weak_ptr<Scheduler::Job> Scheduler::CallAfter(const Object& owner, float seconds, Callback<> call) {
    const JobPointer job = AddJob(owner, calls);
    job->deadline.emplace(seconds);
    job->call = std::move(call);
    return job;
}

std::weak_ptr<Scheduler::Job> Scheduler::Start(const Object& owner, Routine routine) {
    const JobPointer job = AddJob(owner, routines);
    job->routine = std::move(routine);
    // A routine that ends without waiting is over before Start returns.
    if (job->routine->Advance()) job->isOver = true;
    return job;
}

void Scheduler::CancelCalls(const Object& owner) {
    EndJobsOf(owner, calls);
}

void Scheduler::StopRoutines(const Object& owner) {
    EndJobsOf(owner, routines);
}

void Scheduler::Step() {
    MakeDueCalls();
    AdvanceRoutines();
}

void Scheduler::Clear() {
    calls.clear();
    routines.clear();
}

void Scheduler::MakeDueCalls() {
    Jobs due;
    for (const JobPointer& job : calls) {
        if (job->deadline->HasPassed()) due.push_back(job);
    }
    // Stable, so calls with equal deadlines keep the order in which they were requested.
    std::ranges::stable_sort(due, [](const auto& a, const auto& b) { return *a->deadline < *b->deadline; });
    for (const JobPointer& job : due) {
        // Asked again here, since an earlier call in this pass may have cancelled this one or
        // destroyed its owner.
        if (IsFinished(job)) continue;
        job->isOver = true;
        job->call();
    }
    std::erase_if(calls, IsFinished);
}

void Scheduler::AdvanceRoutines() {
    // Routines started meanwhile are appended, and have had their first step already.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        // A copy, because a routine that starts another may make the vector reallocate.
        const JobPointer job = routines[i];
        if (!IsFinished(job) && job->routine->Advance()) job->isOver = true;
    }
    std::erase_if(routines, IsFinished);
}

bool Task::IsPending() const {
    const JobPointer pending = job.lock();
    return pending && !IsFinished(pending);
}

void Task::Cancel() {
    if (const JobPointer pending = job.lock()) pending->isOver = true;
}

}  // namespace platform
