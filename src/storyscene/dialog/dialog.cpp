/*
 * Walks through the lines of a conversation, giving each to the side that its direction names. A
 * tap while that side is still animating makes it finish; otherwise the tap advances dialogIndex
 * and leads to SayDialog, at once or after the side has gone out. After the last line the index
 * equals the number of lines, and OnDone follows a second later.
 */
#include "storyscene/dialog/dialog.h"

#include "economy/dressing/me_appearance.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "storyscene/dialog/conversation.h"
#include "storyscene/dialog/dialog_side.h"

namespace zarvo {
namespace {

constexpr float kChangeSpeakerSeconds = 0.25f;
constexpr float kLeaveSeconds = 1;

}  // namespace

REGISTER_COMPONENT(Dialog);

void Dialog::Describe(platform::Schema& schema) {
    schema.Field("panels", panels);
    schema.Field("skipButton", skipButton);
    schema.Field("me", me);
    schema.Action("Screen_Click", [this] { Screen_Click(); });
}

void Dialog::ShowConversation(Conversation& newConversation) {
    conversation = &newConversation;
    dialogIndex = 0;
    if (conversation->dialogs.empty()) return FireEvent();
    me->Initialize();
    SayDialog();
}

// Left is 0 and Right is 1, matching the order of panels. dialogIndex must point at a line.
DialogSide& Dialog::CurrentSide() const {
    return *panels[static_cast<size_t>(conversation->dialogs[dialogIndex].diretion)];
}

void Dialog::SayDialog() {
    skipButton->SetInteractable(true);
    const DialogItem& line = conversation->dialogs[dialogIndex];
    // kMe is -1, which is no position in engagingCharacters, so it is handled before the lookup.
    if (line.characterIndex == DialogItem::kMe) {
        me->Activate();
        CurrentSide().ComeInAndSay(line.text, line.voice, me->GetNode().Require<platform::Box>());
    } else {
        me->Deactivate();
        const ConversationCharacter& speaker = conversation->engagingCharacters.at(line.characterIndex);
        CurrentSide().ComeInAndSay(line.text, line.voice, speaker.face);
    }
}

void Dialog::Screen_Click() {
    // Taps before the first conversation or after the last line find nothing to advance.
    if (!conversation || dialogIndex >= conversation->dialogs.size()) return;
    // Taken before dialogIndex moves, since CurrentSide depends on it.
    DialogSide& side = CurrentSide();
    if (side.IsAnimating()) return side.Skip();

    skipButton->SetInteractable(false);
    const std::vector<DialogItem>& lines = conversation->dialogs;
    const DialogItem& said = lines[dialogIndex++];
    if (dialogIndex == lines.size()) {
        side.GoOut();
        Invoke(kLeaveSeconds, &Dialog::FireEvent);
    } else if (lines[dialogIndex].characterIndex == said.characterIndex && &CurrentSide() == &side) {
        // The same speaker on the same side stays in, so the next line needs no pause.
        SayDialog();
    } else {
        side.GoOut();
        Invoke(kChangeSpeakerSeconds, &Dialog::SayDialog);
    }
}

void Dialog::FireEvent() {
    OnDone.Raise();
    platform::Log("Conversation Over");
}

}  // namespace zarvo
