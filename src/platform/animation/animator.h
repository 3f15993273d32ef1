#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/machine.h"
#include "platform/animation/pose.h"
#include "platform/content/call_list.h"
#include "platform/core/component.h"

namespace platform {

// Plays a machine's clips on its node and the nodes under it. It restarts from its defaults when shown again.
class Animator final : public Component {
public:
    void Describe(Schema& schema) override;

    // Figures share code but not all reactions, so a parameter that the machine lacks is ignored.
    // A trigger stays set until a transition takes it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    // Starts a clip from its beginning, whatever the transitions say. A missing clip is logged.
    void Play(std::string_view clip, float fadeSeconds = 0);
    bool HasClip(std::string_view clip) const { return setup.machine->FindClip(clip) >= 0; }
    std::vector<std::string> ClipNames() const;
    const std::string& CurrentClip() const { return Clip().name; }
    float CurrentClipLength() const { return Clip().length; }
    bool IsAtEnd() const { return !loops && time >= Clip().length; }
    // Overrules the current clip's own `loop`.
    void SetLooping(bool value) { loops = value; }

    // Jumps to a time in the current clip, passing no events.
    void Seek(float seconds);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

private:
    // The `machine` field: the shared machine, and its events bound to this rig.
    struct Setup {
        static Setup FromContent(const Value& name, const Scope& scope);

        const Machine* machine = nullptr;
        std::vector<CallList> cueCalls;
    };

    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    const Machine::Clip& Clip() const { return setup.machine->clips[clipIndex]; }
    void Restart();
    void Enter(int clip, float fadeSeconds);
    void TakeTransition();
    bool CanTake(const Machine::Transition& transition) const;
    void Advance(float seconds);
    bool PassCues();
    void ShowPose();

    Setup setup;
    std::string startClip;
    float speed = 1;
    bool usesUnscaledTime = false;
    bool hasRandomPhase = false;

    Pose pose;
    std::vector<float> parameters;
    int clipIndex = 0;
    bool loops = false;
    float time = 0;
    size_t nextCue = 0;
    bool hasReachedEnd = false;
    float fadeDuration = 0;
    float fadeTime = 0;
    bool isPoseFinal = false;
    int entries = 0;  // counts Enter, so that an event which starts another clip is noticed
};

}  // namespace platform
