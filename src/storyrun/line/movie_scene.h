#pragma once

#include "platform/video/video_clip.h"
#include "shell/scenes/scene_base.h"

namespace zarvo {

class VideoPlayerSystem;

// A film between two runs of the story. The next run follows it.
class MovieScene final : public SceneBase {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void FilmEnded();

    platform::Ref<VideoPlayerSystem> player;
    platform::VideoClip clip;
};

}  // namespace zarvo
