/*
 * Plays a film and calls back at its end. PlayVideo prepares the player and starts a timer of the
 * clip's length; Prepared starts playback and shows the picture once the player is ready. The
 * timer and the skip button both lead to End, which puts the player away and runs the callbacks.
 */
#include "storyscene/video/video_player_system.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/video/video_player.h"

namespace zarvo {

REGISTER_COMPONENT(VideoPlayerSystem);

void VideoPlayerSystem::Describe(platform::Schema& schema) {
    schema.Field("MyPlayer", MyPlayer);
    schema.Field("MyCameraObj", MyCameraObj);
    schema.Field("picture", picture);
    schema.Field("SkipObject", SkipObject);
    schema.Field("onFilmStart", onFilmStart);
    schema.Field("onFilmEnd", onFilmEnd);
    schema.Action("OnClickSkipScreen", [this] { OnClickSkipScreen(); });
    schema.Action("OnClickSkipButton", [this] { OnClickSkipButton(); });
}

void VideoPlayerSystem::OnCreate() {
    Instance = this;
    MyPlayer->SetEnabled(false);
    MyCameraObj->Hide();
    MyPlayer->OnPrepared.Subscribe(this, &VideoPlayerSystem::Prepared);
    MyPlayer->OnFrameReady.Subscribe(this, [this](int frame) {
        platform::Log("Frame Ready: {} , {}", MyPlayer->GetNode().Name(), frame);
    });
}

void VideoPlayerSystem::PlayVideo(const platform::VideoClip& clip, bool isSkippable,
                                  platform::Callback<> end) {
    isPlaying = true;
    skipable = isSkippable;
    onEnd = std::move(end);
    picture->Hide();
    SkipObject->Hide();
    MyPlayer->SetClip(clip);
    MyPlayer->SetEnabled(true);
    MyCameraObj->Show();
    MyPlayer->Prepare();
    // A skipped film leaves its timer running: skipped 5 seconds into 30, it would cut off a film
    // started right then after 25 seconds.
    endWait.Cancel();
    endWait = Invoke(clip.Length(), &VideoPlayerSystem::End);
    onFilmStart();
}

void VideoPlayerSystem::Prepared() {
    platform::Log("MyPlayer_prepareCompleted {}", MyPlayer->GetNode().Name());
    MyPlayer->Play();
    picture->Show();
}

void VideoPlayerSystem::End() {
    // Lets only the first End of a film through, so a timer that fires after a skip does nothing.
    if (!std::exchange(isPlaying, false)) return;
    MyPlayer->Stop();
    MyCameraObj->Hide();
    MyPlayer->SetEnabled(false);
    onFilmEnd();
    // Taken out first, so the callback may start the next film without losing that film's own
    // callback.
    std::exchange(onEnd, nullptr)();
}

void VideoPlayerSystem::OnClickSkipScreen() {
    // A tap on the screen only reveals the skip button; pressing that ends the film.
    if (!skipable) return;
    platform::Log("OnClickSkipScreen");
    SkipObject->Show();
}

}  // namespace zarvo
