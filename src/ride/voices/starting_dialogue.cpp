/*
 * Plays a list of clips one after another through a single audio source, by a routine that waits
 * out each clip and a pause, then reports the node's name to the current user and destroys the
 * node.
 */
#include "ride/voices/starting_dialogue.h"

#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "shell/players/user.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(StartingDialogue);

void StartingDialogue::Describe(Schema& schema) {
    schema.Field("player", player);
    schema.Field("clips", clips);
    schema.Field("delayBetweenDialogues", delayBetweenDialogues);
}

void StartingDialogue::Play(float delay, int startIndex) {
    // Ends the earlier routine first, since two at once would both advance dialogIndex.
    Stop();
    dialogIndex = startIndex;
    StartRoutine(PlayIn(delay));
}

void StartingDialogue::Stop() {
    StopRoutines();
    player->Stop();
}

Routine StartingDialogue::PlayIn(float delay) {
    if (delay > 0) co_await Seconds{delay};
    // The index is a member, so it still names the interrupted clip after Stop; InterruptFor
    // relies on this to resume there.
    for (; dialogIndex < std::ssize(clips.Clips()); ++dialogIndex) {
        player->Play(clips.Clips()[dialogIndex]);
        // A clip of 3 seconds with the default pause of 0.5 holds the next one back for 3.5
        // seconds.
        co_await Seconds{player->Clip().Length() + delayBetweenDialogues};
    }
    Log("{} ended", GetNode().Name());
    User::CurrentUser->HeardDialogue(GetNode().Name());
    GetNode().Destroy();
}

}  // namespace zarvo
