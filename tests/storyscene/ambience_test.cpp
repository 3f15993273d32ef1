/*
 * Opens small worlds from written text and checks what moves or sounds around the story: a walking
 * figure, a far layer, the loops of a place and passing cars. Each test changes one input, such as
 * an event, the camera's position or the chosen loop, lets time pass with Wait or Steps, then
 * reads positions, volumes and flags. The waits are worked out from the speeds and distances
 * written in the world, so the two have to be changed together.
 */
#include <string>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "storyscene/ambience/story_ambient_sfx.h"
#include "storyscene/events/event_manager.h"
#include "support/world_test.h"

namespace zarvo {
namespace {

class StoryAmbienceTest : public WorldTest {
protected:
    // A street in which Majid walks from stop to stop, as the story's events call them.
    void OpenWithMajid(const std::string& stops) {
        // The stops are pasted in as they are, so they must bring their own square brackets; the
        // closing brace comes after them. The times below fit an m_speed counted in seconds a
        // metre: 4 m take 4 * 0.5 = 2 s.
        Open(R"(
- name: Street
  EventManager: {}
  children:
    - name: Majid
      template: people/friend
      Animator: {machine: story/walking_figure}
      Story_NPC_Move: {m_animator: ., m_speed: 0.5, Positions: )" +
             stops + "}\n");
    }
};

TEST_F(StoryAmbienceTest, AWalkingFigureStandsWhereTheStoryIsAndWalksOnWhenItsNextNameComes) {
    OpenWithMajid("[{X: 0, Event: A}, {X: 9, Event: B}, {X: 5, Event: C, EndEvent: Arrived}]");
    EventManager& registry = *EventManager::Instance;
    // Both names are in before the first step, so he has to be put at the later stop, 9, at once.
    // Walking there from 0 would take 4.5 s, not 0.2.
    registry.AddEvent("A", true);
    registry.AddEvent("B", true);
    Wait(0.2f);
    platform::Node& majid = NodeAt("Majid");
    EXPECT_FLOAT_EQ(majid.X(), 9);

    registry.AddEvent("Other", false);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(majid.X(), 9);
    registry.AddEvent("C", false);
    // From 9 to 5 is 2 s of walking: at 1.9 s he is still just short of the stop, and 0.2 s later
    // he is there. The end event may come only with the arrival.
    Wait(1.9f);
    EXPECT_GT(majid.X(), 5);
    EXPECT_LT(majid.X(), 9);
    EXPECT_LT(majid.LocalScale().x, 0) << "faces the way he walks, to the left, as he is drawn facing right";
    EXPECT_FALSE(registry.IsExistEvent("Arrived"));
    Wait(0.2f);
    EXPECT_FLOAT_EQ(majid.X(), 5);
    EXPECT_TRUE(registry.IsExistEvent("Arrived"));
    // A further event after the arrival must not report it a second time.
    registry.AddEvent("Later", false);
    Wait(1);
    EXPECT_EQ(std::ranges::count(registry.Events, "Arrived"), 1);
}

// As every figure of the story has one stop: a restart past it finds him standing there, and he does not walk
// again.
TEST_F(StoryAmbienceTest, AFigureStandsAtHisOnlyStopWhenTheRestartIsPastIt) {
    OpenWithMajid("[{X: 4, Event: A, EndEvent: Arrived}]");
    EventManager& registry = *EventManager::Instance;
    registry.AddEvent("A", true);
    registry.AddEvent("Arrived", true);
    Wait(0.2f);
    platform::Node& majid = NodeAt("Majid");
    EXPECT_FLOAT_EQ(majid.X(), 4);
    registry.AddEvent("Other", false);
    Wait(0.1f);
    EXPECT_FLOAT_EQ(majid.X(), 4);
    EXPECT_FALSE(majid.Require<platform::Animator>().GetBool("Walk"));
}

// A far layer follows the camera by its share, but only up to 30 m either side of its place.
TEST_F(StoryAmbienceTest, AFarLayerFollowsTheCameraNearItsPlace) {
    Open(R"(
- {name: Camera, Camera: {}}
- name: Place
  position: [100, 0]
  children: [{name: Far, position: [2, 0], Story_Parallax: {follow: 0.5}}]
)");
    // Camera and layer: 2 + 0.5 * (camera - 100), with the distance held to 30. So 110 gives 2 + 5
    // = 7, while 200 counts as 130 and gives 2 + 15 = 17. One step has to be enough, as the layer
    // does not ease into place.
    const std::pair<float, float> cases[] = {{100, 2}, {110, 7}, {90, -3}, {200, 17}, {0, -13}};
    for (const auto& [cameraX, layerX] : cases) {
        NodeAt("Camera").SetX(cameraX);
        Steps(1);
        EXPECT_FLOAT_EQ(NodeAt("Place/Far").LocalPosition().x, layerX) << cameraX;
    }
}

TEST_F(StoryAmbienceTest, TheLoopOfThePlaceFadesInAndPlaysOnAndTheOtherFadesOutAndStops) {
    Open(R"(
- name: Ambience
  Story_AmbientSfx: {Others: [{Source: Street, Type: Street}, {Source: Indoors, Type: KhoneVelgo}]}
  children:
    - {name: Street, AudioSource: {clip: ambience/street, loop: true, volume: 0}}
    - {name: Indoors, AudioSource: {clip: ambience/interior, loop: true, volume: 0}}
)");
    auto& ambience = At<Story_AmbientSfx>("Ambience");
    auto& street = At<platform::AudioSource>("Ambience/Street");
    auto& indoors = At<platform::AudioSource>("Ambience/Indoors");
    ambience.PlayOther(Story_AmbientSfx::OtherType::KhoneVelgo);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(indoors.Volume(), 0.4f);
    EXPECT_TRUE(indoors.IsPlaying()) << "and goes on once it is in";
    EXPECT_FALSE(street.IsPlaying());

    ambience.PlayOther(Story_AmbientSfx::OtherType::Street);
    // Half way through a fade of about 1 s, both loops are near half of 0.4, since one rises while
    // the other falls.
    Wait(0.5f);
    EXPECT_NEAR(street.Volume(), 0.2f, 0.02f);
    EXPECT_NEAR(indoors.Volume(), 0.2f, 0.02f);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(street.Volume(), 0.4f);
    EXPECT_TRUE(street.IsPlaying());
    EXPECT_FALSE(indoors.IsPlaying());
}

TEST_F(StoryAmbienceTest, CarsCrossOneAtATimeFacingTheirWayWithAPauseBetween) {
    Open(R"(
- name: Road
  Story_MovingCars:
    Left: -10
    Right: 10
    Min: 1
    Max: 1
    MovingCars: [{object: Taxi, walkSpeed: 4, NormalRight: 1}, {object: Van, walkSpeed: 4, NormalRight: 1}]
  children: [{name: Taxi}, {name: Van}]
)");
    Steps(1);
    const auto crossing = [this] {
        for (const char* name : {"Road/Taxi", "Road/Van"}) {
            if (NodeAt(name).IsShown()) return &NodeAt(name);
        }
        // The cast gives both returns of the lambda the same type; a bare nullptr would not
        // compile.
        return static_cast<platform::Node*>(nullptr);
    };
    platform::Node* first = crossing();
    ASSERT_TRUE(first);
    ASSERT_FALSE(NodeAt("Road/Taxi").IsShown() && NodeAt("Road/Van").IsShown());
    // Either side may be the start, so the far end is taken as -from.
    const float from = first->X() > 0 ? 10 : -10;
    EXPECT_NEAR(first->X(), from, 0.1f);
    EXPECT_EQ(first->LocalScale().x > 0, from < 0) << "faces the way it goes";

    // After 4.9 s the car has gone 19.6 of its 20 m.
    Wait(4.9f);
    EXPECT_NEAR(first->X(), -from, 0.5f);
    Wait(0.2f);
    EXPECT_FALSE(crossing()) << "a crossing of 20 m at 4 m/s takes 5 s";
    Wait(1);
    ASSERT_TRUE(crossing());
    EXPECT_NE(crossing(), first);
}

}  // namespace

}  // namespace zarvo
