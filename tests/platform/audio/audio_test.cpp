/*
 * Listens to the mixer's output and measures its pitch and loudness, so the sounds are judged by
 * what is heard as well as by the source's own state. Source builds a scene with one speaker from
 * the given fields, and Listen lets a stretch of time pass and returns what was heard in it.
 */
#include "platform/audio/audio_source.h"
#include "support/hearing_test.h"

namespace platform {
namespace {

class AudioTest : public HearingTest {
protected:
    // The reference belongs to the scene just opened, so it has to be taken anew after the next
    // call.
    AudioSource& Source(const std::string& fields) {
        Open("- {name: Speaker, AudioSource: {" + fields + "}}");
        return At<AudioSource>("Speaker");
    }
};

TEST_F(AudioTest, TheMixFollowsPitchVolumeAndLevels) {
    for (const std::string clip : {"beep", "tune"}) {
        SCOPED_TRACE(clip);
        AudioSource& source = Source("clip: " + clip + ", group: Music, loop: true, playOnEnable: true");
        const Heard plain = Listen(0.4f);
        // Must hold before going on, as the later checks divide by this loudness.
        ASSERT_GT(plain.loudness, 0.1);
        EXPECT_NEAR(plain.hertz, 440, 10);

        source.SetPitch(1.5f);
        // Pitch scales the frequency: 440 * 1.5 = 660.
        EXPECT_NEAR(Listen(0.4f).hertz, 660, 10);
        source.SetPitch(1);

        // The source is in the Music group, so silencing another group must change nothing.
        Mixer::SetLevel("DialogueVol", -80);
        EXPECT_NEAR(Listen(0.2f).loudness / plain.loudness, 1, 0.05);
        Mixer::SetLevel("MusicVol", -6);
        EXPECT_NEAR(Listen(0.2f).loudness / plain.loudness, 0.5, 0.03);
        Mixer::SetLevel("MasterVol", -6);
        source.SetVolume(0.5f);
        // A level of -6 dB is a factor of about 0.5. Music, master and volume multiply: 0.5 * 0.5
        // * 0.5 = 0.125.
        EXPECT_NEAR(Listen(0.2f).loudness / plain.loudness, 0.125, 0.01);
        Mixer::SetLevel("MasterVol", -80);
        EXPECT_LT(Listen(0.2f).loudness, 1e-5);

        // Levels belong to the mixer and not to the source, so they would weaken the second clip's
        // plain reading.
        Mixer::SetLevel("MasterVol", 0);
        Mixer::SetLevel("MusicVol", 0);
    }
}

TEST_F(AudioTest, AStreamSeeksPausesAndLoops) {
    AudioSource& source = Source("clip: tune, loop: true");
    source.SetTime(3.2f);
    source.Play();
    EXPECT_NEAR(Listen(0.2f).hertz, 660, 15);

    source.Pause();
    EXPECT_LT(Listen(1).loudness, kAudible);
    // 3.2 plus the 0.2 heard; the paused second adds nothing.
    EXPECT_NEAR(source.Time(), 3.4, 0.02);
    source.Resume();
    EXPECT_NEAR(Listen(0.4f).hertz, 660, 10);

    EXPECT_NEAR(Listen(3).hertz, 440, 10);
    // The tune lasts 4 seconds: 3.4 + 0.4 + 3 = 6.8, which wraps round to 2.8.
    EXPECT_NEAR(source.Time(), 2.8, 0.02);
    EXPECT_NEAR(Listen(1).hertz, 660, 10);
}

TEST_F(AudioTest, AStreamGoesOnAfterTheGameHasStalled) {
    Source("clip: tune, loop: true, playOnEnable: true");
    Listen(0.1f);
    // Asks the mixer directly for five seconds, more than the whole tune.
    Mixer::Listen(5);
    EXPECT_GT(Listen(0.2f).loudness, kAudible);
}

TEST_F(AudioTest, WithoutADeviceSoundsLastAsLongEvenDuringAPause) {
    Mixer::Open(Mixer::Output::Silence);
    AudioSource& source = Source("clip: tune, pitch: 2");
    EXPECT_NEAR(source.Clip().Length(), 4, 0.02);
    // Stops game time, which must not hold up the sound.
    Time::SetScale(0);
    source.Play();
    Listen(1.9f);
    EXPECT_TRUE(source.IsPlaying());
    // Pitch 2 uses up the tune twice as fast: 1.9 * 2 = 3.8 of 4 seconds. Another 0.2 passes the
    // end, and the time returns to 0.
    EXPECT_NEAR(source.Time(), 3.8, 0.02);
    Listen(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioTest, ASourceFallsSilentWithItsNodeButAnInterfaceSoundPlaysOut) {
    AudioSource& source = Source("clip: beep, loop: true, playOnEnable: true");
    source.PlayOneShot(AudioClip::Find("tune"));
    Listen(0.1f);
    NodeAt("Speaker").Hide();
    // Playing on a hidden node must not start anything. Once shown, playOnEnable starts the loop
    // again.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen(0.2f).loudness, kAudible);

    NodeAt("Speaker").Show();
    EXPECT_GT(Listen(0.2f).loudness, kAudible);
    NodeAt("Speaker").Destroy();
    EXPECT_LT(Listen(0.2f).loudness, kAudible);

    // Played without a node, so opening another scene doesn't cut it off. It isn't looped and ends
    // by itself.
    Mixer::Play(AudioClip::Find("beep"));
    Open("- {name: Elsewhere}");
    EXPECT_GT(Listen(0.9f).loudness, kAudible);
    EXPECT_LT(Listen(0.4f).loudness, kAudible);
}

TEST_F(AudioTest, AnUnknownSoundStopsTheLoad) {
    // The message must name the clip, so that the faulty content can be found.
    EXPECT_THAT([this] { Source("clip: sfx/nothing"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("sfx/nothing")));
}

}  // namespace
}  // namespace platform
