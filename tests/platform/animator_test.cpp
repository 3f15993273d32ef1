/*
 * Checks the animator by loading small machines from text, letting time pass and reading the
 * nodes' poses, the current clip and the events noted by Probe. Times and values are chosen so
 * that a wrong blend or a repeated event gives a different number.
 */
#include "platform/animation/animator.h"
#include "platform/render/sprite.h"

#include "support/probe.h"
#include "support/world_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Animation : public WorldTest {
protected:
    Animation() {
        // The rig has no Hat node; the question mark marks that track as one that may lack its
        // target.
        Content::Provide("animations", "base", R"(
clips:
  idle: {loop: true, ease: linear, tracks: {Arm.x: [0, 4], '?Hat.y': 1}, events: {1: Probe.Note(lap)}}
  flip: {length: 0.5, next: idle, fade: 0.2, tracks: {Arm.rotation: [0, 360]}, events: {0: Probe.Note(flip)}})");
        Content::Provide("animations", "rig", R"(
include: base
parameters: {flip: trigger, move: 0, tired: false}
transitions:
  - {to: flip, when: flip}
  - {from: idle, to: big, when: move == 2 and not tired, fade: 1}
clips:
  big: {tracks: {Arm.scale: 3}})");
        // The arm rests at x = 10 and scale 2, not at 0 and 1, so keys that replaced the rest pose
        // would show.
        Open(
            "[{name: Rig, Probe: {}, Animator: {machine: rig}, children: [{name: Arm, position: [10, 0], "
            "scale: 2}]}]");
    }

    Animator& Rig() { return At<Animator>("Rig"); }
};

// After 2.5 laps of one second the arm is halfway from 0 to 4, so x = 10 + 2. The event was passed
// at 1 and 2 seconds.
TEST_F(Animation, KeysCountFromTheRestPoseAndALoopPassesItsEventsOnceALap) {
    Wait(2.5f);
    EXPECT_NEAR(NodeAt("Arm").X(), 12, 0.01f);
    EXPECT_THAT(Probe::Take(), ElementsAre("Rig lap", "Rig lap"));
}

// Both machines lack a name and call their clip play, so a mix-up would put both nodes at the same
// x.
TEST_F(Animation, MachinesWrittenInPlaceAreKeptApart) {
    Open(R"(
- {name: One, Animator: {machine: {clips: {play: {tracks: {.x: 1}}}}}}
- {name: Two, Animator: {machine: {clips: {play: {tracks: {.x: 2}}}}}})");
    Wait(0.1f);
    EXPECT_FLOAT_EQ(NodeAt("One").X(), 1);
    EXPECT_FLOAT_EQ(NodeAt("Two").X(), 2);
}

TEST_F(Animation, ATransitionNeedsAllItsConditionsAndCrossFades) {
    Rig().SetInteger("move", 2);
    Rig().SetBool("tired", true);
    Wait(0.5f);
    EXPECT_EQ(Rig().CurrentClip(), "idle");
    Rig().SetBool("tired", false);
    Wait(0.5f);
    // Halfway through the one-second fade. The scale goes from 2 to 2 * 3 = 6, hence 4; x keeps
    // half of the offset 2 that idle had reached when the fade began, hence 11.
    EXPECT_NEAR(NodeAt("Arm").LocalScale().x, 4, 0.01f);
    EXPECT_NEAR(NodeAt("Arm").X(), 11, 0.01f);
}

TEST_F(Animation, ATriggerIsTakenOnceAndASomersaultDoesNotUnwind) {
    Rig().SetTrigger("flip");
    Wait(0.6f);
    EXPECT_EQ(Rig().CurrentClip(), "idle");
    EXPECT_THAT(Probe::Take(), ElementsAre("Rig flip"));
    // At 0.6 seconds the flip is over and its 0.2 fade is half done. Blending plainly from 360
    // back to 0 would show 180 here.
    EXPECT_NEAR(NodeAt("Arm").LocalRotation(), 0, 0.01f);
}

TEST_F(Animation, ItRestartsFromItsDefaultsWhenShownAgain) {
    Rig().SetInteger("move", 2);
    Wait(3);
    NodeAt("Rig").Hide();
    NodeAt("Rig").Show();
    // The rest pose must be back at once, before any step. Had move stayed 2, the next step would
    // start towards big again.
    EXPECT_EQ(NodeAt("Arm").LocalScale().x, 2);
    Steps(1);
    EXPECT_EQ(Rig().CurrentClip(), "idle");
}

TEST_F(Animation, APictureKeyedClipSwapsPicturesAndGivesBackTheOwnOneAfter) {
    Open(R"(
- name: Bird
  Sprite: {image: tehran/bird/up}
  Animator:
    machine:
      parameters: {flying: false}
      transitions: [{to: flap, when: flying}, {to: perch, when: not flying}]
      clips:
        perch: {tracks: {.x: 0}}
        flap: {loop: true, tracks: {.image: {0: tehran/bird/down, 0.5: tehran/bird/down}}}
)");
    // Perch has no picture track, so the bird's own picture must return when flap ends.
    const auto shown = [&] { return At<Sprite>("Bird").GetPicture().Info().name; };
    Wait(0.1f);
    EXPECT_EQ(shown(), "tehran/bird/up");
    At<Animator>("Bird").SetBool("flying", true);
    Wait(0.3f);
    EXPECT_EQ(shown(), "tehran/bird/down");
    At<Animator>("Bird").SetBool("flying", false);
    Wait(0.3f);
    EXPECT_EQ(shown(), "tehran/bird/up");
}

}  // namespace
}  // namespace platform
