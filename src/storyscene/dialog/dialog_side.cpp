/*
 * Brings a speaker's picture in and opens the panel beside it. Both forms of ComeInAndSay set
 * characterTransform and hand over to Say, which either refreshes the panel of a side already in
 * or starts the entrance and leaves OpenPanel to a timer. text and clip keep the line until then,
 * and isIn lasts until GoOut.
 */
#include "storyscene/dialog/dialog_side.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/ui/box.h"
#include "platform/ui/image.h"
#include "storyscene/dialog/dialog_panel.h"

namespace zarvo {
namespace {

constexpr float kComeInSeconds = 0.3f;
constexpr float kPanelGapUnits = 10;

}  // namespace

REGISTER_COMPONENT(DialogSide);

void DialogSide::Describe(platform::Schema& schema) {
    schema.Field("myAnimator", myAnimator);
    schema.Field("panel", panel);
    schema.Field("imageParentTransform", imageParentTransform);
    schema.Field("characterImage", characterImage);
}

void DialogSide::ComeInAndSay(const std::string& line, const platform::AudioClip& voice,
                              platform::Box& portrait) {
    portrait.GetNode().SetParent(&characterImage->GetNode(), false);
    portrait.GetNode().SetLocalScale({1, 1});
    portrait.SetAnchoredPosition({0, 0});
    // The image is switched off so that a face from an earlier line does not show with the
    // portrait.
    characterImage->SetEnabled(false);
    characterTransform = &portrait;
    Say(line, voice);
}

void DialogSide::ComeInAndSay(const std::string& line, const platform::AudioClip& voice,
                              const platform::Picture& face) {
    characterImage->SetPicture(face);
    characterImage->SetEnabled(true);
    characterTransform = &characterImage->GetNode().Require<platform::Box>();
    characterTransform->SetSize(face.Info().box.Size());
    Say(line, voice);
}

void DialogSide::Say(const std::string& line, const platform::AudioClip& voice) {
    text = line;
    clip = voice;
    myAnimator->SetSpeed(1);
    if (isIn) return panel->ShowNewText(text, clip);

    myAnimator->SetBool("in", true);
    panel->Deactivate();
    isAnimating = isIn = true;
    Invoke(kComeInSeconds, [this] { OpenPanel(false); });
}

void DialogSide::OpenPanel(bool skipAnimation) {
    // Skip can open the panel early; the pending call would then activate it a second time.
    CancelInvokes();
    // A width of 200 puts the panel at 210, or at -210 when the picture's parent is mirrored.
    const float x = characterTransform->Width() + kPanelGapUnits;
    panel->Activate(text, clip, imageParentTransform->LocalScale().x < 0 ? -x : x, skipAnimation);
    isAnimating = false;
}

void DialogSide::Skip() {
    myAnimator->SetSpeed(DialogPanel::kSkipSpeed);
    // Without an active panel the entrance is still running, so the panel is opened here with its
    // text complete.
    if (panel->IsActive()) {
        panel->Skip();
    } else {
        OpenPanel(true);
    }
}

void DialogSide::GoOut() {
    panel->StopDialogue();
    panel->Deactivate();
    myAnimator->SetSpeed(1);
    myAnimator->SetBool("in", false);
    isIn = false;
}

bool DialogSide::IsAnimating() const {
    return isAnimating || panel->IsAnimating();
}

}  // namespace zarvo
