/*
 * Plays voice lines one at a time through a single player. An ordinary clip is queued only while
 * the player is silent, and Update starts it; an emergency clip cuts in at once. Without an
 * Instance, AddClip does nothing.
 */
#include "ride/voices/dialogue_engine.h"

#include <map>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "platform/core/per_game.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "ride/voices/voice_lines.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(DialogueEngine);

namespace {

struct LastDrawn {
    std::map<std::string, int> indexByTag;
};

}  // namespace

void DialogueEngine::Describe(Schema& schema) {
    schema.Field("player", player);
}

void DialogueEngine::AddClip(const AudioClip& clip, bool isEmergency, float expireAfter) {
    if (Instance && clip) Instance->Add(clip, isEmergency, expireAfter);
}

void DialogueEngine::AddClip(const VoiceLines& lines, bool isEmergency, float expireAfter) {
    AddClip(lines.Any(), isEmergency, expireAfter);
}

void DialogueEngine::AddClip(const VoiceLines& lines, const std::string& tag, bool isEmergency,
                             float expireAfter) {
    if (!Instance || lines.IsEmpty()) return;
    // A new tag starts at -1, nothing drawn yet. After index 1 of 3 clips, the next draw is 0 or
    // 2.
    int& index = PerGame<LastDrawn>().indexByTag.try_emplace(tag, -1).first->second;
    index = Random::IndexOtherThan(lines.Clips().size(), index);
    AddClip(lines.Clips()[index], isEmergency, expireAfter);
}

void DialogueEngine::Add(const AudioClip& clip, bool isEmergency, float expireAfter) {
    if (isEmergency) {
        // The line cut short is dropped, or Update would start it again afterwards.
        if (player->IsPlaying() && !dialogues.empty()) dialogues.pop_front();
        player->Stop();
        player->Play(clip);
    } else if (!player->IsPlaying()) {
        dialogues.push_back({clip, Time::Now() + expireAfter});
    }
}

void DialogueEngine::Update() {
    if (dialogues.empty() || player->IsPlaying()) return;
    // A line stays at the front while it plays and is removed here once the player falls silent.
    if (player->Clip() == dialogues.front().clip) dialogues.pop_front();
    if (dialogues.empty()) return;
    // Expiry is checked only before a line starts, so one already playing is not cut off.
    if (dialogues.front().expireTime < Time::Now()) {
        dialogues.pop_front();
    } else {
        player->Play(dialogues.front().clip);
    }
}

}  // namespace zarvo
