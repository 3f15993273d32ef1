/*
 * Takes a menu entry through its animations: Init puts it back in the hidden state and schedules
 * StartShowing, and PlayGoneAnimation sends it away. While the entry can be chosen, a tap passes
 * Index on to MultiQuestionSystem, which decides what follows.
 */
#include "storyscene/questions/multi_question_button.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "storyscene/questions/multi_question_system.h"

namespace zarvo {

REGISTER_COMPONENT(UI_MultiQuestion_Button);

void UI_MultiQuestion_Button::Describe(platform::Schema& schema) {
    schema.Field("MyText", MyText);
    schema.Field("MyButton", MyButton);
    schema.Field("animator", animator);
    schema.Action("OnClick", [this] { OnClick(); });
}

void UI_MultiQuestion_Button::Init(int index, const std::string& text, float delaySeconds, bool canChoose) {
    Index = index;
    isChoosable = canChoose;
    GetNode().SetName(platform::Format("Question{}", index + 1));
    MyButton->SetInteractable(canChoose);
    MyText->SetText(text);
    // An entry that comes straight back has not taken its leaving trigger yet.
    animator->ResetTrigger("Click");
    animator->ResetTrigger("Hide");
    animator->Play("Hidden");
    animator->SetTrigger("Reset");
    // Entries given growing delays come in one after another.
    Invoke(delaySeconds, &UI_MultiQuestion_Button::StartShowing);
}

void UI_MultiQuestion_Button::StartShowing() {
    animator->SetTrigger("Start");
}

void UI_MultiQuestion_Button::PlayGoneAnimation(bool isClicked) {
    // Stops a StartShowing that is still waiting, which would otherwise bring the leaving entry in
    // again.
    CancelInvokes();
    isChoosable = false;
    animator->SetTrigger(isClicked ? "Click" : "Hide");
}

void UI_MultiQuestion_Button::OnClick() {
    // PlayGoneAnimation clears the flag, so further taps while the entry leaves do nothing.
    if (isChoosable) MultiQuestionSystem::Instance->OnClick(Index);
}

}  // namespace zarvo
