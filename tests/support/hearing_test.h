#pragma once

#include <cmath>

#include "platform/audio/mixer.h"
#include "support/test_files.h"
#include "support/world_test.h"

// A world on the fixture sounds and film, whose mix can be listened to.
// `beep` is 1 s of 440 Hz; `tune`, long enough to be streamed, is 3 s of 440 Hz and 1 s of 660 Hz.
class HearingTest : public WorldTest {
protected:
    struct Heard {
        double loudness;  // Root mean square.
        double hertz;
    };

    static constexpr double kAudible = 0.01;

    HearingTest() {
        platform::Content::SetFolders(TestFile("fixtures/devices"), platform::DefaultBakedArtFolder());
        platform::Mixer::Open(platform::Mixer::Output::Loopback);
    }

    // Runs the game for a while, and measures the second half, when any change has settled.
    Heard Listen(float seconds) {
        std::vector<float> mix;
        for (int step = platform::RoundToInt(seconds / platform::Time::kStepSeconds); step > 0; --step) {
            world.Step();
            platform::Mixer::Step();
            const std::vector<float> more = platform::Mixer::Listen(platform::Time::kStepSeconds);
            mix.insert(mix.end(), more.begin(), more.end());
        }
        double energy = 0;
        int waves = 0;
        for (size_t i = mix.size() / 2; i < mix.size(); ++i) {
            energy += mix[i] * mix[i];
            waves += mix[i - 1] < 0 && mix[i] >= 0;
        }
        return {mix.empty() ? 0 : std::sqrt(energy * 2 / mix.size()), waves * 2.0 / seconds};
    }
};
