#pragma once

#include "platform/content/call_list.h"
#include "platform/core/component.h"
#include "platform/video/video_clip.h"

namespace platform {
class VideoPlayer;
}  // namespace platform

namespace zarvo {

// Plays a film over the whole screen and reports its end.
class VideoPlayerSystem final : public platform::Component {
public:
    static inline platform::Ref<VideoPlayerSystem> Instance;

    void Describe(platform::Schema& schema) override;

    // The film ends its length after this call, however long it takes to prepare.
    void PlayVideo(const platform::VideoClip& clip, bool isSkippable, platform::Callback<> end);
    bool IsPlaying() const { return isPlaying; }
    void End();

    void OnClickSkipScreen();
    void OnClickSkipButton() { End(); }

private:
    void OnCreate() override;
    void Prepared();

    platform::Ref<platform::VideoPlayer> MyPlayer;
    platform::Ref<platform::Node> MyCameraObj;  // covers the scene while a film plays
    platform::Ref<platform::Node> picture;
    platform::Ref<platform::Node> SkipObject;

    // For the scene's own music, which must make way.
    platform::CallList onFilmStart;
    platform::CallList onFilmEnd;

    platform::Callback<> onEnd;
    platform::Task endWait;
    bool skipable = false;
    bool isPlaying = false;
};

}  // namespace zarvo
