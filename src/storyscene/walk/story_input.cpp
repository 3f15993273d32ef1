#include "storyscene/walk/story_input.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "storyscene/walk/story_character_move.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {
namespace {

Story_CharacterMove& Walker() {
    return *Story_GamePlay::Instance->MyCharacter;
}

}  // namespace

REGISTER_COMPONENT(Story_Input);

void Story_Input::Describe(platform::Schema& schema) {
    schema.Field("ControlsAnimator", ControlsAnimator);
    schema.Action("OnClickLeft_Down", [this] { OnClickLeft_Down(); });
    schema.Action("OnClickLeft_Up", [this] { OnClickLeft_Up(); });
    schema.Action("OnClickRight_Down", [this] { OnClickRight_Down(); });
    schema.Action("OnClickRight_Up", [this] { OnClickRight_Up(); });
}

void Story_Input::SetHidden(bool isHidden) {
    IsHide = isHidden;
    ControlsAnimator->SetBool("Hide", isHidden);
    // A hidden button hears no release, so the finger on it is let go of now.
    if (isHidden && Story_GamePlay::Instance) {
        Walker().OnClickLeft_Up();
        Walker().OnClickRight_Up();
    }
}

bool Story_Input::canMove() const {
    return !IsHide && Story_GamePlay::Instance && Story_GamePlay::Instance->CanMove();
}

void Story_Input::OnClickLeft_Down() {
    if (canMove()) Walker().OnClickLeft_Down();
}

// A release only ever stops him, so it is heard whatever the state.
void Story_Input::OnClickLeft_Up() {
    if (Story_GamePlay::Instance) Walker().OnClickLeft_Up();
}

void Story_Input::OnClickRight_Down() {
    if (canMove()) Walker().OnClickRight_Down();
}

void Story_Input::OnClickRight_Up() {
    if (Story_GamePlay::Instance) Walker().OnClickRight_Up();
}

}  // namespace zarvo
