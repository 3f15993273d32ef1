/*
 * Checks the engine's core by opening small scenes, stepping the world and reading back what
 * happened. Much of the evidence comes from the Probe component, which notes hooks, ticks and
 * calls in one shared record; Probe::Take hands it over and empties it, so a test can also call it
 * to discard what came before. The tests move time on with Steps and Wait, while easing, splines
 * and encodings are checked without a world.
 */
#include <cmath>

#include "platform/core/curve.h"
#include "platform/core/event.h"
#include "platform/core/random.h"
#include "platform/core/unicode.h"
#include "support/probe.h"
#include "support/world_test.h"

REGISTER_COMPONENT(Probe);

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Core = WorldTest;

Routine NoteEverySecond(Probe* probe, int times) {
    for (int i = 0; i < times; ++i) {
        // Notes before it waits, so the first tick falls within StartRoutine itself and the next a
        // second later.
        probe->Note("tick");
        co_await Seconds{1};
    }
}

Routine TickTwiceThenHide(Probe* probe) {
    co_await NoteEverySecond(probe, 2);
    probe->GetNode().Hide();
    // Gives the hidden node's routine a point to stop at; resumed past it, it would leave a note
    // that the test does not expect.
    co_await NextStep{};
    probe->Note("too late");
}

Routine FailAfterASecond(Probe* probe) {
    co_await NoteEverySecond(probe, 1);
    throw std::logic_error("a broken routine");
}

Routine AwaitFailure(Probe* probe) {
    co_await FailAfterASecond(probe);
    probe->Note("went on");
}

// Its frame keeps the token, as it keeps every parameter.
Routine Hold(std::shared_ptr<int> /*token*/, float seconds) {
    co_await Seconds{seconds};
}

TEST_F(Core, HooksRunByPriorityThenTreeOrderAndOnlyOnceShown) {
    Open(R"(
- {name: A, Probe: {notesHooks: true}, children: [{name: Hidden, shown: false, Probe: {notesHooks: true}}]}
- {name: Off, Probe: {notesHooks: true, enabled: false}}
- {name: First, Probe: {notesHooks: true, priority: -1}})");
    // Hidden gets no create until it is shown, while Off, merely disabled, is created but not
    // started.
    EXPECT_THAT(Probe::Take(), ElementsAre("First create", "A create", "Off create"));
    Steps(1);
    EXPECT_THAT(Probe::Take(), ElementsAre("First start", "A start", "First update", "A update"));

    // The destroyed First still updates in this step and is taken down at its end. Hidden is
    // created and started before the updates, so it joins them at once.
    NodeAt("First").Destroy();
    NodeAt("Hidden").Show();
    Steps(1);
    EXPECT_THAT(Probe::Take(), ElementsAre("Hidden create", "Hidden start", "First update", "A update",
                                           "Hidden update", "First disable", "First destroy"));
}

TEST_F(Core, NothingRunsForAnOwnerThatIsGone) {
    Open("[{name: Owner, Probe: {}}]");
    Probe* probe = &At<Probe>("Owner");
    const Ref<Probe> handle = probe;
    Event<> event;
    event.Subscribe(probe, [probe] { probe->Note("event"); });
    const Callback<> callback(probe, [probe] { probe->Note("callback"); });
    probe->Invoke(0.5f, [probe] { probe->Note("call"); });
    probe->StartRoutine(NoteEverySecond(probe, 5));
    // Drops the tick that the routine noted as it started.
    Probe::Take();

    // The new Probe may take the place that the old one left, so an owner check by place alone
    // would let the old calls through to a dangling pointer.
    Open("[{name: NextTenantOfTheSlot, Probe: {}}]");
    event.Raise();
    callback();
    Wait(2);
    EXPECT_THAT(Probe::Take(), IsEmpty());
    EXPECT_FALSE(handle);
    EXPECT_THAT([&] { handle->Note(""); }, ThrowsMessage<std::logic_error>(HasSubstr("Ref<Probe>")));
}

// Like a failing hook, so that a fault in a routine stops the game and its tests instead of leaving the
// routine half done.
TEST_F(Core, AFailureInARoutineReachesTheStepThroughTheRoutinesAwaitingIt) {
    Open("[{name: A, Probe: {}}]");
    Probe* probe = &At<Probe>("A");
    // The failure climbs from FailAfterASecond through the co_await in AwaitFailure, which
    // therefore never notes that it went on.
    probe->StartRoutine(AwaitFailure(probe));
    EXPECT_THAT([this] { Wait(2); }, ThrowsMessage<std::logic_error>(HasSubstr("a broken routine")));
    EXPECT_THAT(Probe::Take(), ElementsAre("A tick"));
}

// A long ride starts routines and delayed calls by the thousand: whatever one holds is let go as soon as it
// is over, not when the game ends.
TEST_F(Core, WhatAnEndedRoutineOrCallHoldsIsLetGoAtTheNextStep) {
    Open("[{name: A, Probe: {}}, {name: Gone, Probe: {}}]");
    Probe& probe = At<Probe>("A");
    Probe& gone = At<Probe>("Gone");
    std::map<std::string, std::weak_ptr<int>> held;
    // The map keeps a weak pointer, so a token lives just as long as the routine frame or call
    // that took the strong one.
    const auto hold = [&held](const std::string& by) {
        auto token = std::make_shared<int>();
        held[by] = token;
        return token;
    };
    probe.StartRoutine(Hold(hold("finished routine"), 1));
    probe.StartRoutine(Hold(hold("routine ended at once"), 0));
    probe.StartRoutine(Hold(hold("cancelled routine"), 5)).Cancel();
    gone.StartRoutine(Hold(hold("routine of a gone owner"), 5));
    probe.Invoke(0.5f, [token = hold("made call")] {});
    probe.Invoke(5, [token = hold("cancelled call")] {}).Cancel();
    gone.Invoke(5, [token = hold("call of a gone owner")] {});
    probe.StartRoutine(Hold(hold("running routine"), 5));
    probe.Invoke(5, [token = hold("pending call")] {});
    NodeAt("Gone").Destroy();

    // Past the half-second call and the one-second routine, well short of those of five seconds:
    // of the nine tokens two should be left.
    Wait(1.5f);
    for (const auto& [by, token] : held) {
        EXPECT_EQ(token.expired(), !by.starts_with("running") && !by.starts_with("pending")) << by;
    }
}

TEST_F(Core, ListenersMayComeAndGoWhileAnEventIsRaised) {
    Object first, second;
    Event<int> event;
    std::vector<int> heard;
    // Having unsubscribed itself, this listener still uses what it captured, so the event has to
    // keep it whole until it returns.
    event.Subscribe(&first, [&](int n) {
        heard.push_back(n);
        event.Unsubscribe(&first);
        event.Unsubscribe(&second);
        event.Subscribe(&second, [&](int m) { heard.push_back(-m); });
    });
    event.Subscribe(&second, [&](int) { FAIL() << "was unsubscribed before its turn"; });
    // The listener added during this raise is not heard until the next, which gives 1 and then -2.
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre(1, -2));
}

TEST_F(Core, HidingEndsRoutinesButNotDelayedCallsAndAPauseHoldsBoth) {
    Open("[{name: A, Probe: {}}]");
    Probe* probe = &At<Probe>("A");
    probe->StartRoutine(TickTwiceThenHide(probe));
    probe->Invoke(3, [probe] { probe->Note("call"); });
    probe->Invoke(1, [probe] { probe->Note("cancelled"); }).Cancel();
    EXPECT_THAT(Probe::Take(), ElementsAre("A tick"));

    Time::SetScale(0);
    Wait(5);
    Time::SetScale(1);
    // Sixty steps make a second. The paused five seconds count for nothing, so the second tick
    // comes on the sixtieth step after the pause.
    Steps(59);
    EXPECT_THAT(Probe::Take(), IsEmpty());
    Steps(1);
    EXPECT_THAT(Probe::Take(), ElementsAre("A tick"));
    // Reaches the third second: the routine hid the node at the second one, and the delayed call
    // is made all the same.
    Wait(2);
    EXPECT_THAT(Probe::Take(), ElementsAre("A call"));
}

TEST_F(Core, ReparentingKeepsTheWorldPlacementEvenUnderAMirror) {
    Open(R"(
- {name: Bike, position: [10, 2, 5], rotation: 30, scale: [-2, 2]}
- {name: Rider, position: [3, 4, 1], rotation: 10, children: [{name: Head, position: [1, 2]}]})");
    const Vector3 head = NodeAt("Head").Position();
    // The mirrored, turned Bike must be undone in Rider's local placement; measuring at Head, a
    // child, tests the rotation and scale as well as the position.
    NodeAt("Rider").SetParent(&NodeAt("Bike"));
    EXPECT_LT((NodeAt("Head").Position() - head).Length(), 1e-4f);
    // Head now hangs below Bike through Rider, so this would close a circle.
    EXPECT_THROW(NodeAt("Bike").SetParent(&NodeAt("Head")), std::logic_error);
}

// A rotation is in degrees, anticlockwise: a quarter turn lifts what lay to the right of the pivot straight
// above it.
TEST_F(Core, ARotationTurnsWhatHangsFromANodeByThatManyDegrees) {
    Open("[{name: Arm, position: [1, 1], children: [{name: Hand, position: [2, 0]}]}]");
    Node& arm = NodeAt("Arm");
    const struct {
        float degrees;
        Vector2 hand;
    } kCases[] = {{90, {1, 3}}, {180, {-1, 1}}, {-90, {1, -1}}, {30, {1 + std::sqrt(3.f), 2}}};
    // The Hand hangs 2 from the pivot at (1, 1): at 30 degrees its x is 1 + 2 cos 30 = 1 + sqrt(3)
    // and its y is 1 + 2 sin 30 = 2.
    for (const auto& [degrees, hand] : kCases) {
        arm.SetLocalRotation(degrees);
        const Vector3 at = NodeAt("Hand").Position();
        EXPECT_NEAR(at.x, hand.x, 1e-5f) << degrees;
        EXPECT_NEAR(at.y, hand.y, 1e-5f) << degrees;
    }
}

// Moved under a hidden node, a node is hidden with it and stops; moved out again, it is shown and goes on.
TEST_F(Core, ANodeTakesItsShowingFromTheParentItIsMovedTo) {
    Open(R"(
- {name: Box, shown: false}
- {name: Ball, children: [{name: Dot, Probe: {notesHooks: true}}]})");
    Steps(1);
    Probe::Take();
    NodeAt("Ball").SetParent(&NodeAt("Box"));
    EXPECT_FALSE(NodeAt("Dot").IsShownInTree());
    Steps(1);
    EXPECT_THAT(Probe::Take(), ElementsAre("Dot disable"));
    NodeAt("Ball").SetParent(nullptr);
    EXPECT_TRUE(NodeAt("Dot").IsShownInTree());
    Steps(1);
    // It goes on with its updates, without a second create or start.
    EXPECT_THAT(Probe::Take(), ElementsAre("Dot update"));
}

TEST_F(Core, ASceneLoadReplacesAllButKeptAliveNodesAndOvertakesEarlierRequests) {
    Content::Provide("scenes", "Extra", "[{name: Extra}]");
    Open("[{name: Keep}, {name: Drop}]");
    SceneLoader::KeepAlive(NodeAt("Keep"));
    // This is merely a request; the load in Open comes after it, replaces the scene and drops it.
    SceneLoader::LoadAdditive("Extra");
    Open("[{name: New}]");
    EXPECT_TRUE(world.Root().Find("Keep"));
    EXPECT_FALSE(world.Root().Find("Drop"));
    EXPECT_FALSE(SceneLoader::IsLoaded("Extra"));

    SceneLoader::LoadAdditive("Extra");
    Steps(1);
    EXPECT_TRUE(SceneLoader::IsLoaded("Extra") && world.Root().Find("New"));
}

TEST_F(Core, DrawingAnotherIndexReachesAllButTheLast) {
    std::set<int> drawn;
    // With three indices left and even odds, a hundred draws miss one with a chance of about 3 *
    // (2/3)^100, next to nothing.
    for (int i = 0; i < 100; ++i) drawn.insert(Random::IndexOtherThan(4, 2));
    EXPECT_THAT(drawn, ElementsAre(0, 1, 3));
    // A lone index has to be repeated, and with none to draw the answer is -1.
    EXPECT_EQ(Random::IndexOtherThan(1, 0), 0);
    EXPECT_EQ(Random::IndexOtherThan(0, -1), -1);
}

// Every easing runs from the start to the end of the way; the ones that overshoot or spring do so on the side
// that their names say.
TEST(Easing, EachRunsFromStartToEndWithItsOwnShapeOnTheWay) {
    // Each case samples the curve at one point and bounds the value there. outBack at 0.8 must lie
    // beyond 1 and inBack at 0.2 below 0, while step is still 0 at 0.99.
    const struct {
        Easing easing;
        float at, least, most;
    } kCases[] = {
        {Easing::linear, 0.5f, 0.5f, 0.5f},      {Easing::step, 0.99f, 0, 0},
        {Easing::in, 0.5f, 0.2f, 0.3f},          {Easing::out, 0.5f, 0.7f, 0.8f},
        {Easing::inOut, 0.25f, 0.1f, 0.2f},      {Easing::inOut, 0.75f, 0.8f, 0.9f},
        {Easing::inBack, 0.2f, -0.1f, -0.01f},   {Easing::outBack, 0.8f, 1.01f, 1.1f},
        {Easing::outBounce, 0.5f, 0.7f, 0.8f},   {Easing::outBounce, 0.9f, 0.97f, 0.99f},
        {Easing::outElastic, 0.15f, 1.2f, 1.4f},
    };
    for (const auto& [easing, at, least, most] : kCases) {
        SCOPED_TRACE(static_cast<int>(easing));
        EXPECT_NEAR(Ease(easing, 0), 0, 1e-6f);
        EXPECT_NEAR(Ease(easing, 1), 1, 1e-6f);
        const float way = Ease(easing, at);
        EXPECT_TRUE(least <= way && way <= most) << at << ": " << way;
    }
}

// The map's marker follows a spline: it passes each point in turn, and between two points on a straight row
// it keeps to the row, going on steadily.
TEST(Spline, PassesEachPointAndKeepsToAStraightRow) {
    const std::vector<Vector3> bend{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const Spline path(bend);
    // Four points divide the way into three equal parts, so point k is met at k / 3.
    for (size_t k = 0; k < bend.size(); ++k) {
        EXPECT_LT((path.PointAt(static_cast<float>(k) / 3) - bend[k]).Length(), 1e-5f) << k;
    }
    const Spline row({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    float last = 0;
    for (int step = 1; step <= 30; ++step) {
        const Vector3 at = row.PointAt(static_cast<float>(step) / 30);
        EXPECT_NEAR(at.y, 0, 1e-6f);
        EXPECT_GT(at.x, last) << step;
        last = at.x;
    }
    EXPECT_NEAR(row.PointAt(0.5f).x, 1.5f, 1e-5f);
}

TEST(Unicode, EveryCharacterCrossesBetweenTheEncodingsAndABrokenOneBecomesTheReplacement) {
    // Beyond the first plane a character takes two UTF-16 units; a player may type an emoji in a name.
    const std::pair<std::string, std::u16string> whole[] = {
        {"رضا 1", u"رضا 1"}, {"a😀b", u"a\U0001F600b"}, {"\U00010000\U0010FFFF", u"\U00010000\U0010FFFF"}};
    for (const auto& [bytes, units] : whole) {
        EXPECT_EQ(ToUtf16(bytes), units) << bytes;
        EXPECT_EQ(ToUtf8(units), bytes);
    }
    // 0xFF fits nowhere in UTF-8. The last two bytes begin a four-byte character that is cut off,
    // and give one replacement together.
    EXPECT_EQ(ToUtf16("a\xFFz\xF0\x9F"), u"a\uFFFDz\uFFFD");
    // A second surrogate without a first, then a first with nothing after it.
    EXPECT_EQ(ToUtf8(std::u16string{0xDE00, u'a', 0xD83D}), "\uFFFDa\uFFFD");
}

}  // namespace
}  // namespace platform
