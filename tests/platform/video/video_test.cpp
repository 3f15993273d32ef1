/*
 * Plays a ten-frame clip on a scene node and checks what is heard, what is drawn and which events
 * arrive. The fixture's subscriptions append to one string, so the order of preparing, frames and
 * end can be compared as a whole; Listen lets the film run on, and DrawnColorAt samples the
 * picture in between.
 */
#include "platform/render/bitmap.h"
#include "platform/render/graphic.h"
#include "platform/video/video_player.h"
#include "support/hearing_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

// `flag` is 40x24 and has ten frames in 1 s: red and then blue, over a white stripe, with a tone of 440 Hz.
class VideoTest : public HearingTest {
protected:
    VideoTest() {
        Open("- {name: Film, Sprite: {}, VideoPlayer: {clip: flag}}");
        player = &At<VideoPlayer>("Film");
        player->OnPrepared.Subscribe(player, [this] { events += "prepared "; });
        player->OnFrameReady.Subscribe(player, [this](int frame) { events += std::to_string(frame); });
        player->OnFinished.Subscribe(player, [this] { events += " finished"; });
    }

    // Red, green and blue, each rounded to 0 or 1.
    std::vector<int> DrawnColorAt(int x, int y) {
        // Must come first: a picture is decoded only on demand, and until then GetPicture is
        // empty, as the first test checks.
        VideoPlayer::ShowCurrentFrames();
        const std::uint8_t* pixel = At<Graphic>("Film").GetPicture().Info().bitmap->At(x, y);
        // Integer division makes 0 to 127 into 0 and 128 to 255 into 1, so slightly inexact
        // colours still compare equal.
        return {pixel[0] / 128, pixel[1] / 128, pixel[2] / 128};
    }

    VideoPlayer* player = nullptr;
    std::string events;
};

TEST_F(VideoTest, PlaysItsFramesAndSoundToTheEndEvenDuringAPause) {
    EXPECT_FLOAT_EQ(player->Length(), 1);
    Time::SetScale(0);
    player->Play();
    EXPECT_NEAR(Listen(0.4f).hertz, 440, 10);
    EXPECT_FALSE(At<Graphic>("Film").GetPicture()) << "decoded although nobody drew";
    EXPECT_THAT(DrawnColorAt(39, 0), ElementsAre(1, 0, 0));
    EXPECT_THAT(DrawnColorAt(39, 23), ElementsAre(1, 1, 1));
    Listen(0.4f);
    EXPECT_THAT(DrawnColorAt(0, 12), ElementsAre(0, 0, 1));
    Listen(0.4f);
    EXPECT_EQ(events, "prepared 0123456789 finished");
}

TEST_F(VideoTest, AStoppedFilmIsSilentAndStartsOver) {
    player->OnPrepared.Subscribe(player, [this] { player->Play(); });
    player->Prepare();
    // Frames start every 0.1 s, so 0.75 s ends within frame 7, which is already blue.
    Listen(0.75f);
    EXPECT_THAT(DrawnColorAt(0, 0), ElementsAre(0, 0, 1));
    player->SetEnabled(false);
    EXPECT_LT(Listen(0.1f).loudness, kAudible);

    player->SetEnabled(true);
    player->Prepare();
    Listen(0.05f);
    EXPECT_THAT(DrawnColorAt(0, 0), ElementsAre(1, 0, 0));
    EXPECT_EQ(events, "prepared 01234567prepared 0");
}

TEST_F(VideoTest, AnUnknownFilmStopsTheLoad) {
    EXPECT_THROW(Open("- {name: Other, VideoPlayer: {clip: nothing}}"), ContentError);
}

}  // namespace
}  // namespace platform
