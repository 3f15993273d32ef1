/*
 * Walks the courier's figure along the x axis, steered by Press and Release or ordered by
 * MoveToPos. Both ways set goLeft or goRight, which Update turns into a Step each frame, within
 * the limits that RefreshEnv reads from the current place. While isAutoMove is set, Press and
 * Release change nothing, so they cannot disturb an ordered walk.
 */
#include "storyscene/walk/story_character_move.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "storyscene/walk/character_base.h"
#include "storyscene/walk/facing.h"
#include "storyscene/walk/story_env_manager.h"

namespace zarvo {

REGISTER_COMPONENT(Story_CharacterMove);

void Story_CharacterMove::Describe(platform::Schema& schema) {
    schema.Field("MyDriver", MyDriver);
    schema.Field("sfxSource", sfxSource);
    schema.Field("FootStetpSfxs", FootStetpSfxs);
    schema.Action("OnClickLeft_Down", [this] { OnClickLeft_Down(); });
    schema.Action("OnClickLeft_Up", [this] { OnClickLeft_Up(); });
    schema.Action("OnClickRight_Down", [this] { OnClickRight_Down(); });
    schema.Action("OnClickRight_Up", [this] { OnClickRight_Up(); });
}

platform::Node& Story_CharacterMove::Figure() const {
    return MyDriver->GetNode();
}

float Story_CharacterMove::X() const {
    return Figure().X();
}

void Story_CharacterMove::Active(platform::Vector3 position) {
    goRight = goLeft = false;
    RefreshEnv();
    MyDriver->Spawn(position);
    MyDriver->MyAnimator->SetFloat("WalkSpeed", MyDriver->StepValue);
}

void Story_CharacterMove::RefreshEnv() {
    const Story_Env& limits = Story_EnvManager::Instance->GetEnv();
    limitMinX = limits.PlayerLeftLimit;
    limitMaxX = limits.PlayerRightLimit;
    // Brings the figure inside the new limits: at 35 with limits 2 and 30, it lands on 30.
    Figure().SetX(std::min(std::max(X(), limitMinX), limitMaxX));
}

void Story_CharacterMove::SetWind(WindType wind) {
    // Without wind the last direction is kept, since FrontIsLeft is still worked out from it.
    if (wind != WindType::None) isWindRight = wind == WindType::Right;
    MyDriver->MyAnimator->SetBool("Wind", wind != WindType::None);
    MyDriver->MyAnimator->SetBool("FrontIsLeft", isWindRight);
}

void Story_CharacterMove::SetForward(bool lookRight) {
    Face(Figure(), lookRight);
}

void Story_CharacterMove::MoveToPos(float x, platform::Callback<> end) {
    end_MoveToPos = std::move(end);
    // The target must lie within the walking limits, because Step does not go past them and `end`
    // waits for arrival.
    targetAutoWalk = x;
    goRight = X() < x;
    goLeft = !goRight;
    isAutoMove = true;
}

void Story_CharacterMove::Press(bool& direction) {
    // The first direction pressed holds; the other is ignored until it is released.
    if (!isAutoMove && !goLeft && !goRight) direction = true;
}

void Story_CharacterMove::Release(bool& direction) {
    if (!isAutoMove) direction = false;
}

void Story_CharacterMove::Update() {
    if (!MyDriver) return;
    // Leaves the directions and the target untouched, so an interrupted walk can go on afterwards.
    if (isHeld) return MyDriver->MyAnimator->SetBool("Walk", false);
    if (goRight || goLeft) {
        Step(goRight);
    } else {
        MyDriver->MyAnimator->SetBool("Walk", false);
    }
    if (isAutoMove && std::abs(X() - targetAutoWalk) < kArrivalMetres) {
        StopMoveToPos();
        // Taken out before the call, so the callback may order the next walk.
        std::exchange(end_MoveToPos, nullptr)();
    }
}

void Story_CharacterMove::Step(bool right) {
    PlayFootstep();
    const float stride = MyDriver->StepValue * platform::Time::Delta();
    const float next = right ? X() + stride : X() - stride;
    // A stride that would cross the limit is dropped, not shortened: at 29.99 with a limit of 30
    // and a stride of 0.02, the figure stays put and its walking animation stops.
    const bool hasRoom = right ? next <= limitMaxX : next >= limitMinX;
    if (hasRoom) {
        SetForward(right);
        Figure().SetX(next);
    }
    MyDriver->MyAnimator->SetBool("Walk", hasRoom);
    // True when the step's direction matches isWindRight: right with true, or left with false.
    MyDriver->MyAnimator->SetBool("FrontIsLeft", right == isWindRight);
}

void Story_CharacterMove::PlayFootstep() {
    // This runs on every walking frame, so a new sound waits until the last one has ended.
    if (!FootStetpSfxs.empty() && !sfxSource->IsPlaying())
        sfxSource->Play(platform::Random::Pick(FootStetpSfxs));
}

}  // namespace zarvo
