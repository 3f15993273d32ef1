/*
 * Checks how triggers switch a lamp when names are given to the EventManager, live or as a replay.
 * Each test builds a small scene from text, runs a step so that the trigger starts, then feeds it
 * names and reads the lamp. The order of the names matters, since what a trigger does depends on
 * what came before.
 */
#include "storyscene/events/event_manager.h"
#include "support/world_test.h"

namespace zarvo {
namespace {

class StoryEventsTest : public WorldTest {
protected:
    // The trigger switches the node Lamp.
    void OpenWith(const std::string& trigger) {
        Open("- {name: Story, EventManager: {}, children: [{name: Lamp}], " + trigger + "}");
        Steps(1);
    }

    bool IsLitAfter(const std::string& name, bool isReplayed = false) {
        EventManager::Instance->AddEvent(name, isReplayed);
        return NodeAt("Lamp").IsShown();
    }
};

TEST_F(StoryEventsTest, ARepeatedNameActsAgainOnlyWhenAskedTo) {
    OpenWith(
        "EventTrigger: {Events: [{Name: Once, Objects: [Lamp], GoActive: true},"
        "                        {Name: Always, EvenInUpdate: true, Type: CustomEvent, CustomEvent: "
        "Lamp/Node.Hide}]}");
    // The lamp has to start dark, or the next line would not prove that Once lit it.
    EXPECT_FALSE(NodeAt("Lamp").IsShown());
    EXPECT_TRUE(IsLitAfter("Once"));
    EXPECT_FALSE(IsLitAfter("Always"));
    // Always has just put the lamp out, so it would light up here if the repeated name acted
    // again.
    EXPECT_FALSE(IsLitAfter("Once"));
    EXPECT_TRUE(IsLitAfter(" ONCE")) << "another spelling is a new name, announced in the same form";
    // EvenInUpdate lets the same name act a second time and put out the lamp that " ONCE" lit.
    EXPECT_FALSE(IsLitAfter("Always"));
}

TEST_F(StoryEventsTest, BetweenMayWaitForTheReplayAndNeverReopens) {
    OpenWith(
        "EventTriggerBetween: {Event: {StartName: A, EndName: B, Start_JustCheckInStart: true,"
        "                              Objects: [Lamp], GoActive: true}}");
    // With Start_JustCheckInStart a live start name is not enough; only the replayed one on the
    // next line opens the trigger.
    EXPECT_FALSE(IsLitAfter("A"));
    EXPECT_TRUE(IsLitAfter("A", true));
    EXPECT_FALSE(IsLitAfter("B"));
    EXPECT_FALSE(IsLitAfter("A", true));
}

// Names given or replayed while a between trigger is hidden are not heard; it catches up when it is shown
// again.
TEST_F(StoryEventsTest, BetweenHiddenHearsNothingAndCatchesUpWhenShown) {
    Open(
        "- {name: Story, EventManager: {}, children: [{name: Lamp},"
        "   {name: Switch, EventTriggerBetween: {Event: {StartName: A, EndName: B, Start_JustCheckInStart: "
        "true,"
        "                                        Objects: [Lamp], GoActive: true}}}]}");
    Steps(1);
    platform::Node& trigger = NodeAt("Switch");
    trigger.Hide();
    EXPECT_FALSE(IsLitAfter("A", true)) << "replayed while hidden";
    trigger.Show();
    EXPECT_TRUE(NodeAt("Lamp").IsShown()) << "shown again";
    trigger.Hide();
    // The lamp stays lit because the hidden trigger does not hear B. It goes out only at the Show
    // below, when the trigger looks up what it missed.
    EXPECT_TRUE(IsLitAfter("B")) << "ended while hidden";
    EXPECT_TRUE(IsLitAfter("B", true)) << "its end replayed while hidden";
    trigger.Show();
    EXPECT_FALSE(NodeAt("Lamp").IsShown()) << "shown again after its end";
}

TEST_F(StoryEventsTest, MultiCountsWhatTheRestartReplayedBeforeItBegan) {
    Open(
        "- {name: Story, EventManager: {}, children: [{name: Lamp, shown: false}],"
        "   EventTrigger_Multi: {Event: {StartName: [A, B], EndName: [C], Objects: [Lamp], GoActive: "
        "true}}}");
    // Both names are given before the first step, so the trigger has to find them when it starts,
    // as it was not yet there to hear them.
    EventManager::Instance->AddEvent("A", true);
    EventManager::Instance->AddEvent("B", true);
    Steps(1);
    EXPECT_TRUE(NodeAt("Lamp").IsShown());
}

TEST_F(StoryEventsTest, MultiNeedsAllItsStartsAndAllItsEnds) {
    OpenWith(
        "EventTrigger_Multi: {Event: {StartName: [A, B], EndName: [C, D], Objects: [Lamp], GoActive: true}}");
    // B comes before A on purpose: the starts may arrive in either order, but one alone does not
    // light the lamp. The ends work alike, and C alone leaves it lit until D.
    EXPECT_FALSE(IsLitAfter("B"));
    EXPECT_TRUE(IsLitAfter("A"));
    EXPECT_TRUE(IsLitAfter("C"));
    EXPECT_FALSE(IsLitAfter("D"));
}

}  // namespace

}  // namespace zarvo
