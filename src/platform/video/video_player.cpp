/*
 * Plays a film in two separate halves. Update moves the state from Preparing through Prepared to
 * Playing and counts steps to find the frame that is due. ShowCurrentFrames, called before
 * drawing, has a Projector decode up to that frame and put it on the screen. Stop, which also runs
 * at the film's end and on disabling, resets both halves.
 */
#include "platform/video/video_player.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/per_game.h"
#include "platform/core/time.h"
#include "platform/render/bitmap.h"
#include "platform/render/graphic.h"
#include "platform/video/theora_reader.h"

namespace platform {
namespace {

struct ActivePlayers : std::vector<Ref<VideoPlayer>> {};

}  // namespace

// Turns the frames of one showing into a picture.
class VideoPlayer::Projector final {
public:
    // The reader stays null if the file cannot be opened, and Show then leaves the screen as it
    // was.
    explicit Projector(const VideoClip& clip) : reader(TheoraReader::Open(clip.File())) {}

    void Show(int frame, Graphic& screen) {
        if (!reader || !reader->AdvanceTo(frame)) return;
        // Every frame is drawn over the last one's pixels, and so into the same texture.
        if (picture) {
            // The picture shares the bitmap that is overwritten below, so the revision is what
            // tells the new contents from the old.
            ++picture.Info().revision;
        } else {
            pixels = std::make_shared<Bitmap>(reader->Width(), reader->Height());
            picture = Picture::FromBitmap(pixels);
        }
        reader->CopyPixels(pixels->pixels);
        if (screen.GetPicture() != picture) screen.SetPicture(picture);
    }

private:
    std::unique_ptr<TheoraReader> reader;
    std::shared_ptr<Bitmap> pixels;
    Picture picture;
};

REGISTER_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() {
    Stop();
}

void VideoPlayer::Describe(Schema& schema) {
    schema.Field("clip", clip);
    schema.Field("screen", screen);
    schema.Field("volume", volume);
    schema.Field("group", group);
    schema.Field("playOnEnable", playOnEnable);
    schema.Field("onFinished", onFinished);
    schema.Action("Play", [this] { Play(); });
    schema.Action("Stop", [this] { Stop(); });
}

void VideoPlayer::SetClip(const VideoClip& newClip) {
    // Must come before the new clip is set: it drops the projector, which still reads the old
    // file.
    Stop();
    clip = newClip;
}

float VideoPlayer::Time() const {
    return static_cast<float>(stepsPlayed) * platform::Time::kStepSeconds;
}

void VideoPlayer::Prepare() {
    if (clip && state == State::Stopped) state = State::Preparing;
}

void VideoPlayer::Play() {
    // A prepared film starts at once. From Stopped or Preparing the wish is only remembered, and
    // during play the call does nothing.
    if (state == State::Prepared) {
        state = State::Playing;
        if (clip.Sound()) sound = Mixer::Start({.clip = clip.Sound(), .group = group, .volume = volume});
    } else if (clip && state != State::Playing) {
        state = State::Preparing;
        playWhenPrepared = true;
    }
}

void VideoPlayer::Stop() {
    state = State::Stopped;
    playWhenPrepared = false;
    stepsPlayed = 0;
    frame = -1;
    // The playback is shared, so it is marked as ended before this reference is let go.
    if (sound) sound->isPlaying = false;
    sound.reset();
    projector.reset();
}

void VideoPlayer::ShowCurrentFrames() {
    for (const Ref<VideoPlayer>& player : PerGame<ActivePlayers>()) player->ShowCurrentFrame();
}

void VideoPlayer::OnEnable() {
    PerGame<ActivePlayers>().push_back(this);
    if (playOnEnable) Play();
}

void VideoPlayer::OnDisable() {
    std::erase(PerGame<ActivePlayers>(), this);
    Stop();
}

void VideoPlayer::Update() {
    if (state == State::Preparing) {
        FinishPreparing();
    } else if (state == State::Playing) {
        Advance();
    }
}

void VideoPlayer::FinishPreparing() {
    // Set before the event, so that a listener can call Play right away; the Play below then finds
    // the film playing and does nothing. A listener that calls Stop clears the wish as well.
    state = State::Prepared;
    OnPrepared.Raise();
    if (playWhenPrepared) Play();
}

void VideoPlayer::Advance() {
    ++stepsPlayed;
    // At 25 frames per second, 0.5 seconds played gives frame 12. A film of 50 frames ends once
    // the time reaches 2 seconds.
    const int due = static_cast<int>(Time() * clip.FramesPerSecond());
    if (due >= clip.FrameCount()) {
        // Stops before reporting, so a listener may start the film again without having that
        // undone.
        Stop();
        OnFinished.Raise();
        // Reports only a change of index. When the film is faster than the steps, some indices are
        // never reported.
        onFinished();
    } else if (std::exchange(frame, due) != due) {
        OnFrameReady.Raise(frame);
    }
}

void VideoPlayer::ShowCurrentFrame() {
    Graphic* target = screen ? screen.Get() : GetNode().Get<Graphic>();
    if (!target || state == State::Stopped) return;
    // Made at the first drawing, so the file is not opened for a player that is never shown.
    if (!projector) projector = std::make_unique<Projector>(clip);
    // Before the first step of play the index is -1, and the opening frame is shown.
    projector->Show(std::max(frame, 0), *target);
}

}  // namespace platform
