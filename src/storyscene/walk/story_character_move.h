#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "storyscene/walk/wind_type.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zarvo {

class CharacterBase;

// Walks the courier left and right within the limits of the place, by the buttons or to a given spot.
class Story_CharacterMove final : public platform::Component {
public:
    static constexpr float kArrivalMetres = 0.2f;

    void Describe(platform::Schema& schema) override;

    platform::Node& Figure() const;
    float X() const;

    // Puts him down, standing.
    void Active(platform::Vector3 position);
    void RefreshEnv();
    void SetWind(WindType wind);
    void SetForward(bool lookRight);

    // The buttons do nothing until he has arrived.
    void MoveToPos(float x, platform::Callback<> end);
    void StopMoveToPos() { isAutoMove = goRight = goLeft = false; }

    // While held he stands where he is, even on his way to a spot, and goes on when let go.
    void Hold(bool isHeld) { this->isHeld = isHeld; }

    void OnClickLeft_Down() { Press(goLeft); }
    void OnClickLeft_Up() { Release(goLeft); }
    void OnClickRight_Down() { Press(goRight); }
    void OnClickRight_Up() { Release(goRight); }

private:
    void Update() override;

    void Press(bool& direction);
    void Release(bool& direction);
    void Step(bool right);
    void PlayFootstep();

    platform::Ref<CharacterBase> MyDriver;
    platform::Ref<platform::AudioSource> sfxSource;
    std::vector<platform::AudioClip> FootStetpSfxs;

    bool isHeld = false;
    bool isAutoMove = false;
    bool goRight = false;
    bool goLeft = false;
    float limitMinX = 0;
    float limitMaxX = 0;
    bool isWindRight = false;
    float targetAutoWalk = 0;
    platform::Callback<> end_MoveToPos;
};

}  // namespace zarvo
