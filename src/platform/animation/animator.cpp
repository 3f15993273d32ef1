/*
 * Plays one clip of a shared machine at a time. Each Animate takes at most one transition, moves
 * the time on, calls the cues that it passes and shows the pose. Callers steer it through
 * parameters, all held as floats, which the transitions test. Every change of clip goes through
 * Enter, which resets the clip's state and counts the entry, so that code running a cue can tell
 * that the clip has changed under it.
 */
#include "platform/animation/animator.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace platform {

REGISTER_COMPONENT(Animator);

Animator::Setup Animator::Setup::FromContent(const Value& name, const Scope& scope) {
    Setup setup{&Machine::Load(name), {}};
    // The lists follow the order of the machine's cues, so one cue index serves both.
    for (const Machine::Cue& cue : setup.machine->cues) {
        setup.cueCalls.push_back(CallList::FromContent(cue.calls, scope));
    }
    return setup;
}

void Animator::Describe(Schema& schema) {
    schema.Field("machine", setup);
    schema.Field("start", startClip);
    schema.Field("speed", speed);
    schema.Field("unscaledTime", usesUnscaledTime);
    schema.Field("randomPhase", hasRandomPhase);
    schema.Action("SetTrigger", [this](const std::string& name) { SetTrigger(name); });
    schema.Action("SetTrue", [this](const std::string& name) { SetBool(name, true); });
    schema.Action("SetFalse", [this](const std::string& name) { SetBool(name, false); });
    schema.Action("Play", [this](const std::string& clip) { Play(clip); });
}

void Animator::OnBuilt() {
    if (!setup.machine) throw ContentError(GetNode().Path() + ": the Animator has no machine");
    // Checked here because Restart would otherwise enter clip -1.
    if (!startClip.empty() && !HasClip(startClip)) {
        throw ContentError(Format("{}: there is no clip '{}' to start with", GetNode().Path(), startClip));
    }
    pose.Bind(*setup.machine, GetNode());
    Restart();
}

void Animator::OnEnable() {
    if (hasRandomPhase) Seek(Random::Value() * Clip().length);
    ShowPose();
}

void Animator::OnDisable() {
    // One that is only disabled is merely frozen.
    if (!GetNode().IsShownInTree()) Restart();
}

void Animator::Restart() {
    parameters.clear();
    for (const Machine::Parameter& parameter : setup.machine->parameters)
        parameters.push_back(parameter.initial);
    Enter(startClip.empty() ? setup.machine->start : setup.machine->FindClip(startClip), 0);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int index = setup.machine->FindParameter(name); index >= 0) parameters.at(index) = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = setup.machine->FindParameter(name);
    return index < 0 ? 0 : parameters.at(index);
}

void Animator::Play(std::string_view clip, float fadeSeconds) {
    const int index = setup.machine->FindClip(clip);
    if (index < 0) return Log("{} has no clip '{}'", GetNode().Path(), clip);
    Enter(index, fadeSeconds);
    // An inactive animator still changes clip; OnEnable shows the pose later.
    if (IsActive()) ShowPose();
}

std::vector<std::string> Animator::ClipNames() const {
    std::vector<std::string> names;
    for (const Machine::Clip& clip : setup.machine->clips) names.push_back(clip.name);
    return names;
}

void Animator::Seek(float seconds) {
    time = std::clamp(seconds, 0.0f, Clip().length);
    // Counts the cues strictly before the new time, which relies on their being sorted. With cues
    // at 0.2, 0.5 and 0.8, seeking to 0.5 gives 1, so the cue at 0.5 is still to come.
    nextCue =
        std::ranges::count_if(Clip().cues, [this](int cue) { return setup.machine->cues[cue].time < time; });
    ShowPose();
}

void Animator::Enter(int clip, float fadeSeconds) {
    pose.Freeze();
    clipIndex = clip;
    // Takes the clip's own setting again, which drops an earlier SetLooping.
    loops = Clip().loops;
    time = fadeTime = 0;
    nextCue = 0;
    fadeDuration = fadeSeconds;
    hasReachedEnd = isPoseFinal = false;
    ++entries;
}

void Animator::Animate() {
    // Comes before the test for a final pose, or a finished clip could never be left.
    TakeTransition();
    if (isPoseFinal) return;
    // A negative speed counts as 0, so clips do not run backwards.
    Advance((usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(speed, 0.0f));
    if (IsActive()) ShowPose();
}

void Animator::TakeTransition() {
    // The first transition that can be taken wins, so their order is their priority. Only its own
    // triggers are cleared; the others stay set.
    for (const Machine::Transition& transition : setup.machine->transitions) {
        if (!CanTake(transition)) continue;
        for (const Machine::Condition& condition : transition.conditions) {
            if (setup.machine->parameters[condition.parameter].isTrigger) parameters[condition.parameter] = 0;
        }
        return Enter(transition.to, transition.fadeSeconds);
    }
}

bool Animator::CanTake(const Machine::Transition& transition) const {
    if (transition.waitsForEnd && !hasReachedEnd) return false;
    bool isTriggered = false;
    for (const Machine::Condition& condition : transition.conditions) {
        if (!condition.Holds(parameters[condition.parameter])) return false;
        isTriggered |= setup.machine->parameters[condition.parameter].isTrigger;
    }
    // A trigger may restart the running clip; a lasting condition would restart it for ever.
    if (transition.from.empty()) return transition.to != clipIndex || isTriggered;
    return std::ranges::find(transition.from, clipIndex) != transition.from.end();
}

void Animator::Advance(float seconds) {
    constexpr float kToleranceSeconds = 1e-4f;
    const Machine::Clip& clip = Clip();
    fadeTime += seconds;
    time += seconds;
    hasReachedEnd = time + kToleranceSeconds >= clip.length;
    // Within the tolerance the time is raised to the full length, so that a cue at the very end is
    // still passed.
    if (hasReachedEnd) time = std::max(time, clip.length);
    if (!PassCues() || !hasReachedEnd) return;

    if (loops) {
        // Keeps the overshoot: 1.05 in a clip of length 1 becomes 0.05. hasReachedEnd stays true
        // until the next Advance, so a transition that waits for the end can also leave a looping
        // clip.
        time = std::fmod(time, clip.length);
        nextCue = 0;
    } else if (clip.next >= 0) {
        // Shows the clip's last pose before Enter freezes it.
        ShowPose();
        Enter(clip.next, clip.fadeSeconds);
    } else {
        time = clip.length;
    }
}

// False when an event has left the clip or hidden the rig.
bool Animator::PassCues() {
    // Hiding the rig reaches Enter too, through OnDisable and Restart, so one counter covers both
    // cases.
    const int entry = entries;
    while (entry == entries && nextCue < Clip().cues.size()) {
        const int cue = Clip().cues[nextCue];
        if (setup.machine->cues[cue].time > time) break;
        // Moves on before the call, because the call may enter a clip or seek, and either sets
        // nextCue anew.
        ++nextCue;
        setup.cueCalls[cue]();
    }
    return entry == entries;
}

void Animator::ShowPose() {
    // Without a fade the test is false and the weight is 1, so nothing is divided by 0. At 0.1 of
    // a 0.4 second fade it is 0.25.
    const float weight = fadeTime < fadeDuration ? fadeTime / fadeDuration : 1;
    // Once the fade is over and a clip with no successor rests at its end, Animate can stop
    // advancing.
    isPoseFinal = weight >= 1 && hasReachedEnd && IsAtEnd() && Clip().next < 0;
    pose.Show(Clip(), time, weight);
}

}  // namespace platform
