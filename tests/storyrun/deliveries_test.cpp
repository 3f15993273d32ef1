/*
 * Plays delivery runs in the booted game and checks what the player sees, hears and is paid.
 * StartRun boots the game, can swap its quests, and goes through Relaunch, which launches a run
 * and then switches off and empties the street. Tests put people, obstacles or coins ahead of the
 * bike, or parcels straight on its rack, drive with Play scripts and poll with Await until a state
 * is reached. The helpers read the game through its singletons, so most of them need a started
 * run.
 */
#include <optional>
#include <set>
#include <tuple>

#include "economy/quests/quest_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/scene_loader.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "ride/hud/hud.h"
#include "ride/riders/hero_lane_manager.h"
#include "ride/runs/gameplay.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "storyrun/delivery/hud/gameplay_ui_story.h"
#include "storyrun/delivery/hud/packages_indicator.h"
#include "storyrun/delivery/rider/story_hero_controller.h"
#include "storyrun/delivery/story_mode_game_play.h"
#include "storyrun/delivery/street/drop_off_area.h"
#include "storyrun/delivery/street/story_gameplay_environment.h"
#include "storyrun/delivery/street/story_mode_hitchhiker.h"
#include "storyrun/line/story_line.h"
#include "support/game_test.h"
#include "world/obstacle.h"
#include "world/pickups/coin.h"
#include "world/pickups/showing_coin.h"
#include "world/traffic/car.h"

namespace {

using namespace zarvo;
using platform::Vector2;
using testing::AllOf;
using testing::Ge;
using testing::Le;
using enum DeliveryType;

// A delivery run through a street in which nobody stands but whom the test puts there.
class DeliveriesTest : public GameTest {
protected:
    // `quests` replaces the game's list of quests, in its content's form.
    void StartRun(DeliveryType type, const std::string& quests = "", const std::string& stores = "") {
        Boot(stores);
        if (!quests.empty()) {
            // The list is wrapped in a whole record, so Fill sets repeatQuestsTimes to 1 as well.
            // The user is loaded after it: in the other order he would be loaded while the game's
            // own quests were still in place.
            platform::Schema::Fill(
                *QuestManager::Instance,
                platform::Value::Parse("{repeatQuestsTimes: 1, quests: " + quests + "}", "test"), {});
            User::Load("abc");
        }
        Play("until tappable StoryButton");
        Relaunch(type);
    }

    // Starts another delivery run in the same game.
    void Relaunch(DeliveryType type) {
        StoryModeGamePlay::Launch(type);
        // One step lets the launch take hold first. Without it the brake button of a run still on
        // the screen could satisfy the wait below, and the rest would work on the old street.
        player.Step();
        Play("until tappable BrakeButton");
        // The street is switched off before it is swept, or it could send somebody new in between.
        // The swept objects are deactivated and stay in the tree, where Send finds them later.
        Street().SetEnabled(false);
        for (const auto& object : Street().GetNode().GetAllInChildren<EnvironmentObject>())
            object->Deactivate();
    }

    // These accessors look the singleton up at each call. A reference kept from one would still
    // name the old hero or street after a relaunch or a new leg, so tests that change runs ask
    // again.
    static StoryHeroController& Hero() { return *StoryModeGamePlay::Instance->heroController; }
    static StoryGameplayEnvironment& Street() { return *StoryGameplayEnvironment::Instance; }
    // Sets the street going again, with some of its tuning changed.
    static void RunStreet(const std::string& tuning) {
        // The tuning goes in while the street is still off, so that the first things it sends
        // already keep the new distances.
        platform::Schema::Fill(Street(), platform::Value::Parse(tuning, "test"), {});
        Street().SetEnabled(true);
    }
    static PackagesIndicator& Rack() { return *GameplayUIStory::Instance->packagesIndicator; }
    static const auto& Params() { return StoryModeGamePlay::Instance->Params(); }
    static int Coins() { return User::CurrentUser->Coins(); }

    template <class T>
    static T& Send(const std::string& path, float metresAhead, int lane = 0) {
        // The person or obstacle is one that already stands in the scene, found by its path under
        // OldQuarter, so sending the same path twice reuses the same object with whatever the last
        // outing left on it. The distance counts from the hero's place at the moment of the call.
        // Lane 0 is the far lane.
        auto& person = NodeAt("OldQuarter/" + path).Require<T>();
        person.Activate(Hero().X() + metresAhead, lane);
        return person;
    }

    static StoryModeHitchhiker& SendFare(const std::string& name, float metresAhead = 8, int lane = 0) {
        return Send<StoryModeHitchhiker>("Fares/" + name, metresAhead, lane);
    }

    static StoryModeNPC& SendCustomer(float metresAhead = 8, int lane = 0) {
        auto& customer = Send<StoryModeNPC>("People/Man", metresAhead, lane);
        // A box is what makes a passer-by a customer. It is given after Activate, when he is
        // already out in the street.
        customer.SetHasBox(true);
        return customer;
    }

    static void Load(float dueAfterMetres) {
        // The rack and the hero keep separate records of a parcel, and both need the same entry:
        // the rack counts it down, while the hero's list is what he carries. No customer and no
        // stop are involved, so a test can load in the middle of a ride.
        Rack().AddPackage(PackagesIndicator::PackageTypes::Box, dueAfterMetres);
        Hero().packagesDistances.push_back(dueAfterMetres);
    }

    // Gives the run's story line a goal that ends, so much further on, in this trigger.
    static void EndLegAfter(int metres, const std::string& trigger) {
        // Doubled braces come out as single ones, so 20 metres and the trigger {type: X} give
        // story: [{amount: 20, triggers: [{type: X}]}].
        const std::string story =
            platform::Format("story: [{{amount: {}, triggers: [{}]}}]", metres, trigger);
        platform::Schema::Fill(*GameController::Instance->currentStory, platform::Value::Parse(story, "test"),
                               {});
    }

    // The wait gives up after 60 seconds and fails the test. ASSERT_TRUE returns from this helper
    // alone, so after a timeout the caller still goes on with its next line.
    void Await(const std::function<bool()>& condition) { ASSERT_TRUE(player.WaitUntil(condition, 60)); }

    void Carry(StoryModeHitchhiker& fare) {
        Play("pull-up");
        // Boarding is followed in two waits: this one ends as the leap begins, the next one
        // samples his place on each poll until he sits. The checks between them therefore see him
        // in mid-boarding.
        Await([&] { return fare.State() == StoryModeHitchhiker::States::OnBoarding; });
        EXPECT_FALSE(fare.GetNode().Find("FareMarker")->IsShown()) << "his marker goes as he comes";
        EXPECT_GT(fare.GetNode().LocalScale().x, 0) << "he jumps on facing forwards";
        const float street = Street().lanes[Hero().Lane()].y;
        float farthestOff = 0;
        std::vector<float> behindTheBike;
        Await([&] {
            // A positive number means that he is behind the bike. If he starts 2 metres back and
            // ends 0.3 back, the numbers fall, as the sort check below asks; equal neighbours pass
            // it, so a poll in which he has not moved does no harm.
            behindTheBike.push_back(Hero().X() - fare.GetNode().X());
            farthestOff = std::max(farthestOff, std::abs(fare.GetNode().Position().y - street));
            return fare.State() == StoryModeHitchhiker::States::OnBoard;
        });
        EXPECT_LT(farthestOff, 1) << "he jumps onto the seat beside him";
        EXPECT_TRUE(std::ranges::is_sorted(behindTheBike, std::greater{})) << "from behind it, forwards";
        EXPECT_EQ(fare.GetNode().LocalScale(), (Vector2{1, 1})) << "and rides there at his own size";
    }

    // Whether a line whose clip's name begins so is heard within ten seconds.
    bool Hears(const std::string& clip) {
        const auto& voices = NodeAt("Voices").Require<platform::AudioSource>();
        // Matching by the beginning of the name lets one call cover the numbered variants of a
        // line. The line must be playing at the call or start after it; one that has already ended
        // is missed, and the result is then false.
        return player.WaitUntil([&] { return voices.IsPlaying() && voices.Clip().Name().starts_with(clip); },
                                10);
    }

    static float PatienceBar() { return NodeAt("TextBubble/Bar").Require<platform::Image>().Fill(); }

    // Checks the world axes, which show size, mirroring and lean at once. In a lane of scale 0.8
    // the x axis must be {-0.8, 0} and the y axis {0, 0.8}; any leftover lean would put something
    // in place of the zeros. The parent matters too, because a fare who has ridden must be back
    // under the street's own node.
    static void ExpectStandingIn(const StoryModeNPC& person, int lane, const std::string& parent) {
        const platform::Node& node = person.GetNode();
        const LaneSpecification& place = Street().lanes[lane];
        EXPECT_EQ(node.Parent()->Name(), parent);
        EXPECT_EQ(node.WorldTransform().xAxis, (Vector2{-place.scale, 0})) << "facing the rider, upright";
        EXPECT_EQ(node.WorldTransform().yAxis, (Vector2{0, place.scale}));
        EXPECT_FLOAT_EQ(node.Position().y, place.y + person.positionOffset.y);
    }
};

TEST_F(DeliveriesTest, AFarePaysLessTheLongerHeWaitsAndNothingOnceHeHasJumped) {
    StartRun(KavexBike);
    // The loop goes one past the last index of moneyMultipliers on purpose: a level equal to
    // kPatienceLevels is the fare who has lost patience and jumps, for whom there is no multiplier
    // and no pay.
    for (int level = 0; level <= StoryModeParams::kPatienceLevels; ++level) {
        SCOPED_TRACE(level);
        auto& fare = SendFare("Soldier");
        Carry(fare);
        const int before = Coins();
        // A stop short of his destination must not let him off, so he is still the current fare
        // afterwards.
        Play("wait 2\npull-up\nwait 1");
        EXPECT_EQ(Hero().CurrentHitchhiker(), &fare) << "not there yet";

        Await([&] { return fare.Level() == level; });
        // One speaks at a time, so the courier's farewell would be lost over the fare's plea.
        const auto& voices = NodeAt("Voices").Require<platform::AudioSource>();
        if (level < StoryModeParams::kPatienceLevels) {
            // The short wait gives the plea time to begin, or the wait for silence could end
            // before he had opened his mouth. The bike rides on meanwhile, so the level is checked
            // again: a fare who had slipped into the next one would be paid by another multiplier.
            Play("wait 0.2");
            Await([&] { return !voices.IsPlaying(); });
            ASSERT_EQ(fare.Level(), level);
        }
        Play("pull-up");
        // The last of his lines said as he gets off.
        std::string said, answered;
        std::optional<float> landedAt;
        Await([&] {
            // Each poll overwrites the name, so what remains at the end is the last clip of the
            // fare in `said` and the last of the courier in `answered`.
            if (voices.IsPlaying())
                (voices.Clip().Name().starts_with("voice/courier") ? answered : said) = voices.Clip().Name();
            // Taken on the first poll that finds him in this state and not touched again, so that
            // where he goes afterwards cannot change the landing place.
            if (!landedAt && fare.State() == StoryModeHitchhiker::States::TookOffToStreet)
                landedAt = fare.GetNode().Position().y;
            return !fare.IsActive();
        });
        ASSERT_TRUE(landedAt);
        EXPECT_FLOAT_EQ(*landedAt, Street().lanes[Hero().Lane()].y) << "he lands on his feet in the street";
        if (level == StoryModeParams::kPatienceLevels) {
            EXPECT_TRUE(said.starts_with("voice/soldier/jump")) << "he says why he jumps, not " << said;
            EXPECT_TRUE(Hears("voice/courier/jump_passenger")) << "and the courier answers";
        } else {
            EXPECT_EQ(said.find("jump"), std::string::npos) << said;
            // and the courier sees him off in words that fit how long he waited
            const std::string farewell = platform::Format("voice/courier/reach_passenger{}", level);
            // The farewell may have been spoken during the wait above or may still be to come. The
            // recorded name is tried first, and only if it does not fit does Hears wait for the
            // line.
            EXPECT_TRUE(answered.starts_with(farewell) || Hears(farewell)) << answered;
        }
        const float share = level < StoryModeParams::kPatienceLevels ? Params().moneyMultipliers[level] : 0;
        // The bounds shrink with the multiplier: at 0.5, limits of 10 and 20 coins allow a pay
        // from 5 to 10. For the fare who jumped the share is 0, so both bounds are 0 and the purse
        // must not change at all.
        EXPECT_THAT(Coins() - before, AllOf(Ge(static_cast<int>(share * Params().MinMoney)),
                                            Le(static_cast<int>(share * Params().MaxMoney))));
        EXPECT_EQ(Hero().CurrentHitchhiker(), nullptr);
        Play("expect hidden TextBubble");
    }
}

TEST_F(DeliveriesTest, AFaresPleaStaysUpWhileItsBarEmptiesOverEachStretchAndFillsForTheNext) {
    StartRun(KavexBike);
    auto& fare = SendFare("Soldier");
    Carry(fare);
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        Await([&] { return fare.Level() == level; });
        const float start = Hero().X();
        EXPECT_NEAR(PatienceBar(), 1, 0.02f);
        // dropOffColorDistances gives the metres that one level lasts, so a stretch of 60 must
        // show half a bar after 30. The tolerance of 0.02 takes up what the bike covers between
        // two polls.
        Await([&] { return Hero().X() >= start + Params().dropOffColorDistances[level] / 2; });
        EXPECT_NEAR(PatienceBar(), 0.5f, 0.02f);
        Play("expect shown TextBubble");  // his words stay while the bike rides on
        // over his head
        const platform::Vector3 head = fare.GetNode().Position() + platform::Vector3{0, 1.5f, 0};
        // This is the way from his feet to his head on the screen, whose sign depends on which way
        // screen y runs. The product below is positive when the bubble lies beyond his head in
        // that same direction, so the check holds for either sign.
        const float above =
            Street().GetScreenPos(head).y - Street().GetScreenPos(fare.GetNode().Position()).y;
        const float bubble = NodeAt("TextBubble").LocalPosition().y - Street().GetScreenPos(head).y;
        EXPECT_GT(bubble * above, 0);
    }
}

// Brought down in a wheelie, the fare falls from where his seat is when the bike stands on both wheels.
TEST_F(DeliveriesTest, AFaresPleaGoesWithACrashAndHeFallsFromTheLevelSeat) {
    StartRun(KavexBike);
    auto& fare = SendFare("Soldier");
    Carry(fare);
    Play("until shown TextBubble within 30\npress WheelieButton\nwait 0.5");
    // A level x axis has no y part. This makes sure that the wheelie has really tilted him, since
    // otherwise the level axis expected after the crash would prove nothing.
    ASSERT_NE(fare.GetNode().WorldTransform().xAxis.y, 0) << "he leans back with the bike";
    Hero().Crash(nullptr);
    Play("wait 0.5\nexpect hidden TextBubble\nrelease");
    EXPECT_EQ(fare.GetNode().Parent(), &Hero().LaneManager().GetNode());
    EXPECT_EQ(fare.GetNode().WorldTransform().xAxis.y, 0);
}

TEST_F(DeliveriesTest, AFareAboardLeansWithTheBrakeAndTheWheelie) {
    StartRun(KavexBike);
    auto& fare = SendFare("Soldier");
    Carry(fare);
    const auto& figure = fare.GetNode().Require<platform::Animator>();
    // Each button is released and its pose seen to end before the next is pressed, so neither pose
    // can pass on what the other has left behind.
    for (const auto& [button, pose] : {std::pair{"BrakeButton", "brake"}, {"WheelieButton", "wheelie"}}) {
        SCOPED_TRACE(pose);
        Play(platform::Format("press {}\nwait 0.3", button));
        EXPECT_TRUE(figure.GetBool(pose));
        Play("release\nwait 0.3");
        EXPECT_FALSE(figure.GetBool(pose));
    }
    // The bike takes no wheelie while it brakes, and neither does he.
    Play("press BrakeButton\nwait 0.3\npress WheelieButton\nwait 0.3");
    EXPECT_FALSE(figure.GetBool("wheelie"));
    Play("release");
}

TEST_F(DeliveriesTest, ASecondFareIsRefusedWhileTheSeatIsTakenAndBoardsAsSoonAsItIsFree) {
    StartRun(KavexBike);
    auto& first = SendFare("Student");
    EXPECT_EQ(NodeAt("Student/FareMarker").Opacity(), 1);
    player.Step();
    // Its words read the right way round, however he faces, and unstretched.
    const platform::Transform marker = NodeAt("Student/FareMarker").WorldTransform();
    EXPECT_GT(marker.xAxis.x, 0);
    EXPECT_FLOAT_EQ(marker.yAxis.y, marker.xAxis.x);
    Carry(first);
    Play("wait 2");
    auto& second = SendFare("Villager");
    EXPECT_LT(NodeAt("Villager/FareMarker").Opacity(), 1) << "his marker fades while the seat is taken";
    Play("press BrakeButton\nuntil shown TextBubble within 2\nwait 0.1");
    EXPECT_EQ(PatienceBar(), 0) << "the refusal's bubble is no fare's patience";
    // Letting go of the brake must take the refusal down almost at once. He has not boarded, so he
    // goes on waiting where he stands.
    Play("release\nuntil hidden TextBubble within 0.2");
    EXPECT_TRUE(second.IsWaiting());

    Await([&] { return first.WantsToTakeOff(); });
    // The bike has long since passed the second fare, so he is put 8 metres ahead again. The first
    // is still aboard and due to get off: the single stop in Carry has to let him down and take
    // the other up.
    SendFare("Villager");
    Carry(second);
    EXPECT_EQ(Hero().CurrentHitchhiker(), &second);
    EXPECT_EQ(Hero().BrakeAmount(), 1) << "the bike has not moved in between";

    Await([&] { return second.WantsToTakeOff(); });
    Play("expect text TextBubble پیاده می‌شم");  // he has no words of his own for it
}

TEST_F(DeliveriesTest, AFareSentAgainStandsInTheStreetAsNew) {
    StartRun(KavexBike);
    auto& fare = SendFare("Soldier", 8, 3);
    Carry(fare);
    // The button is held until he has gone, so he leaves while the bike is held in a wheelie.
    // ExpectStandingIn below would show any of that tilt still on him.
    Play("press WheelieButton");
    Await([&] { return fare.State() == StoryModeHitchhiker::States::Reached; });
    Play("wait 0.4");
    EXPECT_NEAR(fare.X(), Hero().X(), 1) << "he keeps his seat until he leaps";
    Await([&] { return !fare.IsActive(); });
    Play("release");

    // Both lane and distance differ from the first sending, so that a place, size or depth left
    // over from it cannot pass for the new one.
    SendFare("Soldier", 12, 1);
    player.Step();
    ExpectStandingIn(fare, 1, "Fares");
    EXPECT_TRUE(fare.IsWaiting());
    EXPECT_FALSE(fare.WantsToTakeOff());
    EXPECT_GT(NodeAt("Soldier/FarePin").WorldTransform().xAxis.x, 0) << "the marker is not mirrored";
    EXPECT_TRUE(fare.GetNode().Find("FareMarker")->IsShownInTree()) << "and it is up again";
}

// Whichever way a passer-by was walking, once he has a parcel to send he stands and faces the rider.
TEST_F(DeliveriesTest, ACustomerTurnsToTheRider) {
    StartRun(KavexBox);
    for (const bool wasFacingRight : {true, false}) {
        SCOPED_TRACE(wasFacingRight);
        auto& customer = Send<StoryModeNPC>("People/Man", 8);
        // He is turned first and given the box second, so the box has to overrule the way he
        // faced, whichever it was.
        customer.FaceRight(wasFacingRight);
        customer.SetHasBox(true);
        player.Step();
        ExpectStandingIn(customer, 0, "People");
        customer.Deactivate();
    }
}

// He hands the parcel over beside the bike, on the side of the street that he came from, and says something.
TEST_F(DeliveriesTest, ACustomerComesToTheBikeFromHisSideOfTheStreetWithAWord) {
    StartRun(KavexBox);
    for (const int lane : {0, 3}) {
        SCOPED_TRACE(lane);
        // The run goes on from one side of the street to the other, so the hand-over is known by
        // the count rising above this number, not by a fixed count.
        const int parcels = Hero().PackagesCount();
        const auto& customer = SendCustomer(8, lane);
        const float street = Street().lanes[Hero().Lane()].y;
        // Greater y is farther up the street. His side is noted now, before he walks, to be
        // compared with the side on which he ends.
        const bool isFromAbove = customer.GetNode().Position().y > street;
        // He walks there, a little each step.
        Play("press BrakeButton");
        float longestStride = 0;
        bool hurries = false;
        const auto& figure = customer.GetNode().Require<platform::Animator>();
        platform::Vector3 last = customer.GetNode().Position();
        Await([&] {
            const platform::Vector3 now = customer.GetNode().Position();
            longestStride = std::max(longestStride, (now - last).XY().Length());
            // His leg speed counts only on polls in which he has moved, so running on the spot
            // would not pass. The stride above is measured in the plane of the street, without
            // depth; one longer than 0.3 would be a jump and not a walk.
            hurries |= now != last && figure.Speed() > 1;
            last = now;
            return Hero().PackagesCount() > parcels;
        });
        EXPECT_LT(longestStride, 0.3f);
        EXPECT_TRUE(hurries) << "his legs keep up with his hurry";
        EXPECT_EQ(figure.Speed(), 1) << "and slow down once he is there";
        EXPECT_LT(customer.GetNode().WorldTransform().xAxis.x, 0) << "he hands it over facing the rider";
        Play("release");
        // The sign gives his side of the bike and the size his distance from its lane. Greater z
        // is drawn farther back, so a man from the far side must end about 0.5 above the lane with
        // the greater z, and one from the near side about 0.5 below it with the smaller.
        const float offset = customer.GetNode().Position().y - street;
        EXPECT_EQ(offset > 0, isFromAbove) << offset;
        EXPECT_EQ(customer.GetNode().Position().z > Hero().LaneManager().GetNode().Position().z, isFromAbove)
            << "behind the bike from the far side, before it from the near side";
        EXPECT_NEAR(std::abs(offset), 0.5f, 0.1f);
        const auto* voice = customer.GetNode().GetInChildren<platform::AudioSource>();
        ASSERT_TRUE(voice);
        EXPECT_TRUE(voice->IsPlaying() && voice->Clip().Name().find("give_package") != std::string::npos)
            << "he has a word as he hands it over";
        Await([&] { return !customer.IsActive(); });
        Play("wait 1");
    }
}

TEST_F(DeliveriesTest, ACustomerSentAgainStandsAsNewAndOneWhoWasPassedByStillComes) {
    StartRun(KavexBox);
    auto& customer = SendCustomer(8, 3);
    Play("pull-up");
    Await([&] { return !customer.IsActive(); });
    EXPECT_EQ(Hero().PackagesCount(), 1);

    SendCustomer(12, 1);
    player.Step();
    ExpectStandingIn(customer, 1, "People");

    Await([&] { return !customer.IsActive(); });
    // This sending gives him no new box. The second parcel is the one he was given for the sending
    // before, when the bike rode by without stopping.
    Send<StoryModeNPC>("People/Man", 8);
    Play("pull-up\nuntil shown DeliveryIndicator within 5");
    EXPECT_EQ(Hero().PackagesCount(), 2);
    EXPECT_TRUE(Hero().isMoving);
}

// Meals have the shortest window of all.
TEST_F(DeliveriesTest, AtTopSpeedWhoeverSeesACustomerOrADueMealCanStopInTime) {
    StartRun(KavexFood);
    // A payment raises the speed by one tier however big it is, so the coins come in ten separate
    // calls; one call of 10000 would lift it once. The minute that follows gives the bike time to
    // gain speed.
    for (int payment = 0; payment < 10; ++payment) User::CurrentUser->AddCoins(1000);
    Play("wait 60");
    for (const double reactionSeconds : {0.3, 1.5}) {
        SCOPED_TRACE(reactionSeconds);
        // He is put exactly at the right edge of the view, which is the moment at which a player
        // first sees him. The wait then stands for the player's reaction, and a box no longer in
        // his hands shows that the bike stopped near enough.
        const auto& customer = SendCustomer(Street().View().Right() - Hero().X());
        player.Wait(reactionSeconds);
        Play("pull-up\nwait 8");
        EXPECT_FALSE(customer.HasBox());
    }

    Load(1);
    Play("until shown AlarmBubble within 2");
    // The alarm is the first that the player learns of the due meal. After a second and a half of
    // thinking the stop must still fall within the meal's window, or no porter and no bay would
    // appear.
    player.Wait(1.5);
    Play("pull-up\nexpect shown Porter\nexpect shown DropOffArea");
}

TEST_F(DeliveriesTest, TheHornIsThePlayersOwn) {
    StartRun(KavexBike, "", "store TUV-selectedItemOnCat6 2");
    const platform::AudioClip horn = User::CurrentUser->GetSelectedHornClip();
    // Without this check two empty clips would compare equal below, and the test would pass with
    // no horn at all.
    ASSERT_TRUE(horn);
    EXPECT_EQ(NodeAt("HornSound").Require<platform::AudioSource>().Clip(), horn);
}

TEST_F(DeliveriesTest, TheStreetSendsItsPeopleAtItsOwnPace) {
    StartRun(KavexBox);
    // No fares are sent, and obstacles and cars are spaced far beyond the 200 metres ridden here,
    // so what the street sends is its passers-by, one for every 40 metres at the closest.
    RunStreet("{hitchhikerChance: 0, peopleDistance: 40, obstaclesDistance: 1e9, carsDistance: 1e9}");
    const auto people = NodeAt("OldQuarter/People").GetAllInChildren<StoryModeNPC>();
    std::vector<bool> wasOut(people.size());
    std::vector<float> sentAt;
    player.WaitUntil(
        [&] {
            for (size_t i = 0; i < people.size(); ++i) {
                // A sending is the step from inactive to active, so wasOut keeps the last poll's
                // state at the same index as in people. The distance is read in that very poll.
                if (people[i]->IsActive() && !wasOut[i]) sentAt.push_back(HUD::Instance->DistanceCovered());
                wasOut[i] = people[i]->IsActive();
            }
            return HUD::Instance->DistanceCovered() > 200;
        },
        60);
    // Two hundred metres leave room for about five sendings. Asking for three keeps the loop below
    // from passing on an empty list.
    ASSERT_GE(sentAt.size(), 3u);
    for (size_t i = 1; i < sentAt.size(); ++i) EXPECT_GE(sentAt[i] - sentAt[i - 1], 40) << i;
}

TEST_F(DeliveriesTest, TheStreetMarksItsCustomerAboveHisHead) {
    StartRun(KavexBox);
    RunStreet("{hitchhikerChance: 0, peopleDistance: 3}");
    Play("until shown CustomerMarker within 60");
    const StoryModeNPC* customer = nullptr;
    for (const auto& person : NodeAt("OldQuarter/People").GetAllInChildren<StoryModeNPC>()) {
        if (person->IsActive() && person->HasBox()) customer = person.Get();
    }
    ASSERT_TRUE(customer);
    const platform::Vector3 marker = NodeAt("CustomerMarker").Position();
    EXPECT_NEAR(marker.x, customer->X(), 1);
    EXPECT_GT(marker.y, customer->GetNode().Position().y + 1);
    Play("expect shown CustomerBay");
    EXPECT_NEAR(NodeAt("CustomerBay").X(), customer->X(), 1) << "the place to stop is beside him";

    // Both go once he stops for the customer.
    Street().SetEnabled(false);
    // The street is switched off before the stop, because at one passer-by for every 3 metres it
    // could soon mark another customer and show the marker again.
    Play("stop-for CustomerMarker\nuntil hidden CustomerMarker within 5\nexpect hidden CustomerBay");
}

// However many passers-by the street sends, the next customer is marked only once the gap has been ridden
// since the last: the marker never leaves the customer he may be slowing for.
TEST_F(DeliveriesTest, ACustomerIsMarkedOnlyOnceTheGapSinceTheLastHasBeenRidden) {
    StartRun(KavexBox);
    RunStreet("{hitchhikerChance: 0, peopleDistance: 3, obstaclesDistance: 1e9, carsDistance: 1e9}");
    const platform::Node& marker = NodeAt("CustomerMarker");
    std::optional<platform::Vector3> markerAt;
    std::vector<float> markedAt;
    player.WaitUntil(
        [&] {
            // A marking is a shown marker in a new place. The optional starts empty and so differs
            // from any position, which makes the first showing count. A marker that moved on to
            // somebody else too early would leave a short gap in the list.
            if (marker.IsShown() && marker.Position() != markerAt) {
                markedAt.push_back(HUD::Instance->DistanceCovered());
                markerAt = marker.Position();
            }
            return HUD::Instance->DistanceCovered() > 300;
        },
        60);
    // Three markings make two gaps. Each holds for an empty list as well, so without this the last
    // check could pass with nothing measured.
    ASSERT_GE(markedAt.size(), 3u);
    std::vector<float> gaps;
    for (size_t i = 1; i < markedAt.size(); ++i) gaps.push_back(markedAt[i] - markedAt[i - 1]);
    EXPECT_THAT(gaps, testing::Each(testing::Gt(Params().OccurenceDistance)));
}

TEST_F(DeliveriesTest, ParcelsAndMealsRideInTheBikesBoxAndTheirCustomersPinShowsWhich) {
    // The node is looked up at each call, because the test launches a second run and must then
    // read that run's pin and not the one from before.
    const auto icon = [] { return NodeAt("CustomerPin/Icon").Require<platform::Sprite>().GetPicture(); };
    StartRun(KavexBox);
    Play("expect shown Lanes/Box");
    EXPECT_EQ(icon(), platform::Picture::Find("ui/icons/parcel"));
    StoryModeGamePlay::Launch(KavexFood);
    player.Step();
    Play("until tappable BrakeButton\nexpect shown Lanes/Box");
    EXPECT_EQ(icon(), platform::Picture::Find("ui/icons/food"));
}

// He says he has it when a customer hands over a parcel or a meal, and says it is delivered at the door, in
// the words of what he carries.
TEST_F(DeliveriesTest, TheCourierSpeaksOfTheParcelOrTheMealHeTakesDeliversOrLoses) {
    const auto voices = [] { return &NodeAt("Voices").Require<platform::AudioSource>(); };
    for (const auto& [type, cargo] : {std::pair{KavexBox, "package"}, {KavexFood, "food"}}) {
        SCOPED_TRACE(cargo);
        // The game is booted for the parcels only; the meals follow as another run in the same
        // game, so the courier has to change his words with the type of run.
        if (type == KavexBox)
            StartRun(type);
        else
            Relaunch(type);
        SendCustomer();
        Play("pull-up");
        EXPECT_TRUE(Hears(platform::Format("voice/courier/{}_collect", cargo)));
        Load(1);
        Play("wait 1\npull-up\nlead Porter DropOffArea/Centre\ntap DeliverButton");
        EXPECT_TRUE(Hears(platform::Format("voice/courier/{}_deliver", cargo)));

        // A line that comes while another is being said is let go, so this one waits for quiet.
        ASSERT_TRUE(player.WaitUntil([&] { return !voices()->IsPlaying(); }, 10));
        Load(1);
        // The loss is brought about without riding. The first call carries the rack past the one
        // metre until the parcel is due, and the second uses up the whole window for delivering
        // it, at the end of which it is lost.
        Rack().DistanceCovered(2);
        Rack().DistanceCovered(Params().dropOffColorDistances[0]);
        EXPECT_TRUE(Hears(platform::Format("voice/courier/{}_lost", cargo)));
    }
}

TEST_F(DeliveriesTest, TheStreetSendsCoinsAndTraffic) {
    StartRun(KavexBike);
    Street().SetEnabled(true);
    Await([] {
        for (const char* pool : {"GoldCoins", "SilverCoins", "BronzeCoins"}) {
            for (const auto& coin : NodeAt(pool).GetAllInChildren<Coin>())
                if (coin->IsActive()) return true;
        }
        return false;
    });
    Await([] {
        // The list is built in a statement of its own, so that it outlives the search through it.
        const auto cars = Street().GetNode().GetAllInChildren<Car>();
        return std::ranges::any_of(cars, [](const auto& car) { return car->IsActive(); });
    });
}

TEST_F(DeliveriesTest, TheBikeStaysParkedWhenACustomerAndADueParcelMeetAtOneStop) {
    StartRun(KavexBox);
    Load(1);
    SendCustomer();
    Play("pull-up\nexpect shown Porter\nexpect hidden AlarmBubble");
    const platform::Vector3 parkedAt = Hero().LaneManager().GetNode().Position();

    // A swipe and a key press would change lanes on a rolling bike. Here it stands while the
    // courier is on foot, and its position after the walk must be exactly the one it had before.
    Play(
        "until shown DeliveryIndicator\nswipe up\nkey Up\nwait 3\ninclude shared/walk-parcel.play\nwait 0.3");
    EXPECT_EQ(Hero().LaneManager().GetNode().Position(), parkedAt);
    // The customer added one parcel and the walk delivered the loaded one, so 1 + 1 - 1 is left.
    // The purse was empty at the start, so all that is in it is the pay for this one delivery.
    EXPECT_EQ(Hero().PackagesCount(), 1);
    EXPECT_THAT(Coins(), AllOf(Ge(Params().MinMoney), Le(Params().MaxMoney)));

    Play("until tappable BrakeButton\nwait 1\nexpect hidden Porter\nexpect hidden LonePauseButton");
    EXPECT_GT(Hero().X(), parkedAt.x + 1);
}

// Nothing of the last errand on foot is left on the screen, to be tapped while he jumps off.
// The door's bay counts the courier in from half a metre around it.
TEST_F(DeliveriesTest, TheBayTakesInWhoeverStandsOnItOrJustBesideIt) {
    StartRun(KavexBox);
    DropOffArea& bay = *Street().dropOffArea;
    bay.Activate({40, -3, 0}, 3, DropOffArea::COLORTYPES::Green);
    const platform::Vector3 at = bay.GetNode().Position();
    // Offsets from the bay's position, which is its left end. With a length of 3 and the margin of
    // half a metre it takes in x from -0.5 to 3.5 and y from -0.5 to 0.5. The places lie 0.1 to
    // either side of those limits, so no case hangs on rounding at the limit itself.
    const struct {
        float x, y;
        bool isIn;
    } kPlaces[] = {{-0.4f, 0, true},   {-0.6f, 0, false},   {3.4f, 0, true},     {3.6f, 0, false},
                   {1.5f, 0.4f, true}, {1.5f, -0.4f, true}, {1.5f, 0.6f, false}, {1.5f, -0.6f, false}};
    for (const auto& [x, y, isIn] : kPlaces) {
        EXPECT_EQ(bay.IsInArea(at + platform::Vector3{x, y, 0}), isIn) << x << ", " << y;
    }
    bay.Deactivate();
    EXPECT_FALSE(bay.IsInArea(at + platform::Vector3{1.5f, 0, 0})) << "once it has gone";
}

TEST_F(DeliveriesTest, EveryDismountStartsWithTheWayToTheDoor) {
    StartRun(KavexBox);
    // The second round is the one that shows whether the buttons and hints that the first errand
    // brought up have been put away again.
    for (int parcel = 0; parcel < 2; ++parcel) {
        SCOPED_TRACE(parcel);
        Load(1);
        Play(
            "wait 1\npull-up\nexpect shown DragHint\nexpect hidden HopOnButton\nexpect hidden DeliverButton\n"
            "expect hidden BikeMarker");
        const platform::Node& inTheSaddle = *Hero().GetNode().Find("Rider");
        EXPECT_FALSE(inTheSaddle.IsShownInTree()) << "he has left the saddle, to walk";
        EXPECT_TRUE(Hears("voice/courier/dismount"));
        Play("wait 0.5");
        EXPECT_EQ(NodeAt("DropOffArea/Middle").Require<platform::Sprite>().GetColor().a, 1)
            << "the carpet is out";
        Play("include shared/walk-parcel.play\nuntil tappable BrakeButton");
        EXPECT_TRUE(inTheSaddle.IsShownInTree());
        const int lane = Hero().Lane();
        // From lane 2 or nearer he steers up, from lanes 0 and 1 down, so there is a lane to go to
        // wherever the errand has left the bike.
        Play(lane > 1 ? "wait 2\nkey Up\nwait 0.5" : "wait 2\nkey Down\nwait 0.5");
        EXPECT_NE(Hero().Lane(), lane) << "and steers again";
    }
}

// He hops down from the saddle and back up onto it, each time in a little leap, not in a blink. He walks back
// to the bike facing his way, and stands on the side of it that he came from before he leaps.
TEST_F(DeliveriesTest, OnFootHeHopsOffTheBikeAndBackOn) {
    StartRun(KavexBox);
    platform::Node& porter = NodeAt("Porter");
    const auto& figure = porter.Require<platform::Animator>();
    // The hop hands its two ends out through these, since the ASSERT inside it needs a function
    // that returns nothing.
    platform::Vector3 takeOff, landing;
    // Watches him from the first frame in which he moves to the first in which he stands still again.
    const auto hop = [&] {
        std::optional<platform::Vector3> last;
        std::vector<platform::Vector3> leap;
        double leftAt = 0, landedAt = 0;
        player.WaitUntil(
            [&] {
                if (!porter.IsShownInTree()) return false;
                const platform::Vector3 now = porter.Position();
                // Positions A, A, B, C, C on successive polls give the leap A, B, C: the last
                // still place goes in as its start when he first moves, and the poll that repeats
                // the newest place ends it. The clock runs from the first moved poll to the first
                // still one.
                if (leap.empty() && last && now != *last) leap.push_back(*last), leftAt = player.Seconds();
                if (!leap.empty() && now == leap.back()) return landedAt = player.Seconds(), true;
                if (!leap.empty()) leap.push_back(now);
                last = now;
                return false;
            },
            3);
        ASSERT_GT(leap.size(), 2u);
        EXPECT_NEAR(landedAt - leftAt, 0.3, 0.05) << "the leap takes its time";
        float arc = 0;  // how far he rises above the straight way from one end to the other
        for (size_t i = 0; i < leap.size(); ++i) {
            // The polls are taken as evenly spaced, so the point at index 2 of 5 is halfway. For a
            // leap from y 2 down to y 1 the straight way is at 1.5 there, and a height of 1.9
            // would give an arc of 0.4.
            const float along = static_cast<float>(i) / static_cast<float>(leap.size() - 1);
            arc = std::max(arc, leap[i].y - platform::Lerp(leap.front().y, leap.back().y, along));
        }
        EXPECT_GT(arc, 0.1f) << "and rises on the way";
        float longestStep = 0;
        for (size_t i = 1; i < leap.size(); ++i)
            longestStep = std::max(longestStep, (leap[i] - leap[i - 1]).XY().Length());
        EXPECT_LT(longestStep, 0.15f) << "and comes down in the same arc, with no drop on landing";
        takeOff = leap.front();
        landing = leap.back();
    };
    // He comes back to it from far side and near side, from ahead of it and from behind it.
    for (const auto& [side, ahead] : {std::pair{0.5f, 2.0f}, {-0.8f, -2.0f}}) {
        SCOPED_TRACE(side);
        Load(1);
        Play("wait 1\npull-up");
        hop();
        EXPECT_FLOAT_EQ(landing.x, takeOff.x) << "he hops down where he sat";
        EXPECT_NEAR(landing.y, takeOff.y, 0.05f);
        Play("lead Porter DropOffArea/Centre\ntap DeliverButton\nlead Porter Lanes\nwait 0.5");
        const float bike = Street().lanes[Hero().Lane()].y;
        // He is set down by hand: 2 metres ahead of the bike and above its lane in the first
        // round, 2 metres behind and below it in the second. His walk back is thus seen in both
        // directions and from both sides.
        porter.SetPosition({Hero().X() + ahead, bike + side, porter.Position().z});
        Play("wait 0.1\ntap HopOnButton");
        bool hasWalked = false, keepsHisBuild = true, facesTheWayHeWalks = true;
        platform::Vector3 last = porter.Position();
        ASSERT_TRUE(player.WaitUntil(
            [&] {
                const platform::Vector3 now = porter.Position();
                const platform::Vector2 across = porter.WorldTransform().xAxis,
                                        up = porter.WorldTransform().yAxis;
                if (figure.GetBool("IsWalking") && now.x != last.x) {
                    // Mirroring changes only the sign of the x axis, so without it both axes must
                    // be equally long; a figure squeezed while turning would fail here. Only polls
                    // in which he moved along x count, since standing still gives no direction to
                    // compare with.
                    keepsHisBuild &= std::abs(std::abs(across.x) - up.y) < 1e-4f;
                    facesTheWayHeWalks &= (across.x > 0) == (now.x > last.x);
                }
                last = now;
                // The flag remembers that he has walked at all, so the wait cannot end in the
                // moment before he sets off. It ends on the first poll at which he has walked and
                // no longer does.
                return (hasWalked |= figure.GetBool("IsWalking")) && !figure.GetBool("IsWalking");
            },
            3));
        EXPECT_TRUE(keepsHisBuild);
        EXPECT_TRUE(facesTheWayHeWalks);
        EXPECT_EQ(porter.Position().y > bike, side > 0);
        // This second hop is the one back up onto the bike, and it must keep the same time, arc
        // and step limits as the one down.
        hop();
        EXPECT_LT(landing.z, Hero().LaneManager().GetNode().Position().z) << "he lands in front of the bike";
        Play("until tappable BrakeButton");
    }
}

TEST_F(DeliveriesTest, TheBoxHoldsThreeParcelsAndTheFourthCustomerIsTurnedAway) {
    StartRun(KavexBox);
    // Two parcels so far from due that neither can fall due during the test; they leave one free
    // slot.
    Load(5000);
    Load(5000);
    // The first customer fills the last slot and the second finds none, so the count is 3 both
    // times and only the message tells them apart. Both leave the street, served or not.
    for (const auto& [count, message] : {std::pair{3, "گرفتی"}, {3, "صندوق"}}) {
        SCOPED_TRACE(count);
        const auto& customer = SendCustomer();
        Play("pull-up");
        Await([&] { return !customer.IsActive(); });
        EXPECT_EQ(Hero().PackagesCount(), count);
        Play(platform::Format("expect text DeliveryIndicator {}", message));
        // AddPackage answers with the slot it used, or -1 when there is none. The rack is full
        // after either customer, so the answer is the same in both rounds.
        EXPECT_EQ(Rack().AddPackage(PackagesIndicator::PackageTypes::Box, 100), -1);
        Play("wait 2");
    }
}

TEST_F(DeliveriesTest, ASwipeChangesLaneOnlyUntilTheBrakeIsHalfOn) {
    StartRun(KavexBox);
    const int lane = Hero().Lane();
    Play("press BrakeButton");
    // The brake comes on gradually, so the test can catch it on the way. At 0.6 it is past the
    // half and steering is ignored; after a full release, the same key pressed at a little over
    // 0.2 must still change the lane.
    Await([] { return Hero().BrakeAmount() > 0.6f; });
    Play("swipe down\nkey Down\nwait 0.5");
    EXPECT_EQ(Hero().Lane(), lane);
    Play("release");
    Await([] { return Hero().BrakeAmount() < 0.1f; });
    Play("press BrakeButton");
    Await([] { return Hero().BrakeAmount() > 0.2f; });
    Play("key Down\nwait 0.5\nrelease");
    EXPECT_NE(Hero().Lane(), lane);
}

TEST_F(DeliveriesTest, OtherParcelsWaitWhileOneIsDueAndALostOneMakesRoom) {
    StartRun(KavexBox);
    const float window = Params().dropOffColorDistances[0];
    for (const float metres : {100.f, 110.f, 5000.f}) Load(metres);
    // At exactly 100 metres the first parcel is not yet due; the metre after it makes slot 0
    // ready.
    Rack().DistanceCovered(100);
    EXPECT_EQ(Rack().HasReadyPackage(), -1);
    Rack().DistanceCovered(1);
    EXPECT_EQ(Rack().HasReadyPackage(), 0);

    // The window counts from the metre at which the parcel became ready: one metre short of its
    // end all three are still there, and the last metre loses the first.
    Rack().DistanceCovered(window - 1);
    EXPECT_EQ(Hero().PackagesCount(), 3);
    Rack().DistanceCovered(1);
    EXPECT_EQ(Hero().PackagesCount(), 2);
    Rack().DistanceCovered(8);
    EXPECT_EQ(Rack().HasReadyPackage(), -1);
    const auto bar = [](int slot) {
        const auto slots = Rack().GetNode().GetAllInChildren<PackageSlot>();
        return slots.at(slot)->GetNode().Find("Fill")->Require<platform::Image>().Fill();
    };
    // The second parcel stood still while the first was due, so it has counted 100 + 1 + 8 = 109
    // of its 110 metres and not the window besides. Two more take it to 111, past its distance,
    // and make it ready.
    EXPECT_NEAR(bar(1), 109.f / 110, 0.001f);
    Rack().DistanceCovered(2);
    EXPECT_EQ(Rack().HasReadyPackage(), 1);
    EXPECT_EQ(bar(1), 0) << "the time he has to stop in begins";
    // The lost parcel had slot 0, so the new one goes in there and gets that number back, with an
    // empty bar.
    EXPECT_EQ(Rack().AddPackage(PackagesIndicator::PackageTypes::Box, 100), 0);
    EXPECT_EQ(bar(0), 0) << "the lost parcel's countdown is not carried over";
}

// Each passer-by walks one way or the other along the pavement, facing the way that he goes.
TEST_F(DeliveriesTest, APasserByFacesTheWayHeWalks) {
    StartRun(KavexBox);
    // The bike is halted so that the change in the man's place comes from his own walking and he
    // is not ridden past in the meantime.
    Hero().isMoving = false;
    std::set<bool> ways;
    for (int sent = 0; sent < 8; ++sent) {
        SCOPED_TRACE(sent);
        auto& man = Send<StoryModeNPC>("People/Man", 6);
        player.Step();
        const float x = man.X();
        Play("wait 0.5");
        // A man who stood still would have no direction to compare with, so the test stops here.
        // The set below collects the ways taken over the eight sendings and must end with both.
        ASSERT_NE(man.X(), x) << "he walks";
        const bool forwards = man.X() > x;
        EXPECT_EQ(man.GetNode().WorldTransform().xAxis.x > 0, forwards);
        ways.insert(forwards);
        man.Deactivate();
    }
    EXPECT_EQ(ways.size(), 2u) << "people walk both ways";
}

TEST_F(DeliveriesTest, OnlyAWheelieFrightensAPedestrianAndNeitherBringsTheRiderDown) {
    StartRun(KavexBox);
    for (const bool onBackWheel : {false, true}) {
        SCOPED_TRACE(onBackWheel);
        // He stands in the bike's own lane, so it rides straight through his place. The first
        // round does so on both wheels, and his audio source must still have no clip then: the
        // curse has to come from the wheelie alone.
        const auto& lad = Send<StoryModeNPC>("People/Lad", 6, Hero().Lane());
        if (onBackWheel) Play("press WheelieButton");
        Play("wait 1.5\nrelease");
        EXPECT_EQ(lad.IsScared(), onBackWheel);
        EXPECT_EQ(static_cast<bool>(lad.GetNode().Require<platform::AudioSource>().Clip()), onBackWheel)
            << "a frightened one curses";
        EXPECT_TRUE(Hero().IsAlive());
    }
}

// Whatever the dice say, he says nothing of a wheelie within ten seconds of the one before it; he does say
// something, now and then, of one that comes after a longer spell.
TEST_F(DeliveriesTest, TheCourierRemarksOnAWheelieOnlyAfterTenSecondsWithoutOne) {
    StartRun(KavexBox);
    const auto& voices = NodeAt("Voices").Require<platform::AudioSource>();
    const auto remarks = [&](float spacing, int wheelies) {
        int heard = 0;
        for (int i = 0; i < wheelies; ++i) {
            Play("press WheelieButton\nwait 0.2");
            heard += voices.IsPlaying() && voices.Clip().Name().starts_with("voice/courier/wheelie");
            // The press has already taken 0.2 seconds, so taking them off here makes the spacing
            // run from one wheelie to the next.
            Play(platform::Format("release\nwait {}", spacing - 0.2f));
        }
        return heard;
    };
    // This wheelie follows a long spell without any, so a remark on it would be allowed and is not
    // checked. It starts the count, so that the twelve after it each come three seconds after
    // another.
    remarks(3, 1);
    EXPECT_EQ(remarks(3, 12), 0) << "three seconds apart";
    EXPECT_GT(remarks(10.5f, 12), 0) << "ten and a half seconds apart";
}

TEST_F(DeliveriesTest, AFareRoundsHalvesToTheEvenCoin) {
    StoryModeParams::GameDesignParams fares;
    fares.moneyMultipliers = {0.5f, 0, 1};
    struct Case {
        int money;
        int level;
        int pay;
    };
    // Halves go to the even neighbour: 15 * 0.5 = 7.5 becomes 8, but 13 * 0.5 = 6.5 becomes 6.
    // Cutting off would give 7 for the first, and rounding halves up 7 for the second, so neither
    // passes both.
    for (const auto& [money, level, pay] : {Case{15, 0, 8}, Case{13, 0, 6}, Case{13, 1, 0}}) {
        fares.MinMoney = money;
        // The upper limit is never drawn, so a range one coin wide gives exactly `money`. Were 14
        // possible beside 13, the pay could be 7 in place of 6.
        fares.MaxMoney = money + 1;
        EXPECT_EQ(fares.DrawFare(level), pay) << money << " coins at level " << level;
    }
}

TEST_F(DeliveriesTest, ANearMissPaysOneAndAwardsShowInPiecesOfFiveTwoAndOne) {
    StartRun(KavexBox);
    const auto shownPieces = [] {
        std::vector<long> shown;
        for (const char* pool : {"AwardsOf5", "AwardsOf2", "AwardsOf1"}) {
            const auto pieces = NodeAt(pool).GetAllInChildren<ShowingCoin>();
            shown.push_back(
                std::ranges::count_if(pieces, [](const auto& piece) { return piece->IsActive(); }));
        }
        return shown;
    };
    const int before = Coins();
    Send<Obstacle>("Obstacles/Bin", 3.5f, Hero().Lane());
    // The bin is in the bike's own lane, so changing lanes just before it is what makes the near
    // miss.
    Play("swipe up\nwait 0.3");
    EXPECT_EQ(Coins(), before + 1);
    EXPECT_THAT(shownPieces(), testing::ElementsAre(0, 0, 1));

    // The biggest pieces come first: 17 is three fives and a two, 18 is the same and a one more.
    // The wait in the loop lets the pieces of the last shower go back to their pools, or they
    // would be counted again.
    for (const auto& [coins, pieces] : {std::pair{17, std::vector<long>{3, 1, 0}}, {18, {3, 1, 1}}}) {
        Play("wait 2");
        Gameplay::Instance->ShowCoinsInEnvironment(coins, Hero().GetNode().Position());
        Play("wait 0.6");
        EXPECT_THAT(shownPieces(), testing::ElementsAreArray(pieces)) << coins;
    }
    EXPECT_EQ(Coins(), before + 1) << "a shower only shows";
    // One bigger than the pools shows what pieces they hold.
    Gameplay::Instance->ShowCoinsInEnvironment(500, Hero().GetNode().Position());
    Play("wait 3");
}

TEST_F(DeliveriesTest, OnFootHeIgnoresATremblingFingerAndCannotWalkThroughTheBike) {
    StartRun(KavexFood);
    Load(1);
    Play("pull-up\nwait 1");
    const platform::Node& porter = NodeAt("Porter");
    const platform::Vector3 start = porter.Position();
    EXPECT_FLOAT_EQ(porter.LocalScale().y, Street().lanes[Hero().Lane()].scale)
        << "he is as tall as the bike's lane makes him";
    Play("drag 6 6 1");
    EXPECT_EQ(porter.Position(), start);

    // This way leads towards the near edge, with the bike in between, so he has to stop on its far
    // side however long the finger pulls.
    Play("drag 0 -200 1");
    EXPECT_GT(porter.Position().y, Street().lanes[Hero().Lane()].y);
    Play("expect hidden HopOnButton\nexpect hidden DeliverButton\nkey Left 6");
    // Six seconds of walking would take him out of sight; he is held one metre inside the left
    // edge of the view.
    EXPECT_FLOAT_EQ(porter.X(), Street().View().Left() + 1);

    // At the far edge of the street he is as small as the far lane makes everything, and drawn behind it;
    // at the near edge he is drawn in front of the near lane.
    Play("drag 0 400 2");
    EXPECT_FLOAT_EQ(porter.LocalScale().y, Street().lanes.front().scale);
    EXPECT_GT(porter.Position().z, Street().lanes.front().z);
    // He is at the left edge now, clear of the bike, so the way to the near side that was barred
    // before is open.
    Play("drag 0 -400 3");
    EXPECT_LT(porter.Position().z, Street().lanes.back().z);
}

// The carpet lies under his feet, wherever on it he stands.
TEST_F(DeliveriesTest, OnFootHeCarriesTheParcelOrTheMealOverTheCarpetAndHandsItOver) {
    for (const auto& [type, carried, other] :
         {std::tuple{KavexBox, "Parcel", "Food"}, std::tuple{KavexFood, "Food", "Parcel"}}) {
        SCOPED_TRACE(carried);
        if (type == KavexBox)
            StartRun(type);
        else
            Relaunch(type);
        Load(1);
        Play(platform::Format("pull-up\nwait 1\nexpect shown Porter/{}\nexpect hidden Porter/{}", carried,
                              other));
        EXPECT_EQ(NodeAt("DropOffArea/Middle").Require<platform::Sprite>().GetColor().a, 1)
            << "the carpet is out";
        EXPECT_NEAR(NodeAt("DropOffArea/Centre").X(),
                    (NodeAt("DropOffArea/Start").X() + NodeAt("DropOffArea/End").X()) / 2, 0.01f)
            << "its medallion and pin stand over its middle";
        Play(
            "lead Porter DropOffArea/Centre\ndrag 0 200 1\nexpect shown DeliverButton\nexpect hidden "
            "DragHint");
        // Greater z lies farther back. He has just been drawn towards the far side, where his own
        // z is greater too, and the carpet must still lie behind him.
        EXPECT_GT(NodeAt("DropOffArea").Position().z, NodeAt("Porter").Position().z);
        Play(
            "tap DeliverButton\nexpect hidden Porter/Food\nexpect hidden Porter/Parcel\nexpect shown Porter\n"
            "expect hidden DropOffArea");
    }
}

TEST_F(DeliveriesTest, OnFootAnObstacleBlocksHimButCannotShutHimIn) {
    StartRun(KavexBox);
    Load(1);
    Play("pull-up\nwait 1");
    platform::Node& porter = NodeAt("Porter");
    // He is set in the cart's lane by hand, 3 metres short of it, so that a straight pull to the
    // right leads into it.
    porter.SetPosition({Hero().X(), Street().lanes[1].y, 0});
    const auto& cart = Send<Obstacle>("Obstacles/BeetrootCart", 3, 1);
    Play("drag 200 0 2");
    // LeftX is an offset from the cart's own place: with the cart at 10 and its left edge at -1 he
    // has to stop at about 9.
    EXPECT_NEAR(porter.X(), cart.X() + cart.LeftX(), 0.1f);

    porter.SetX(cart.X());  // as when a car comes to rest on his spot
    // He starts inside the cart this time. Its edges must not hold him in, and the same pull has
    // to bring him out beyond the right one.
    Play("drag 200 0 2");
    EXPECT_GT(porter.X(), cart.X() + cart.RightX());
}

// The street coins of the round's statistics are what the street's coins paid.
TEST_F(DeliveriesTest, ACoinIsWorthOneFromTheSaddleAndItsValueOnFoot) {
    StartRun(KavexBox);
    const auto putGoldCoin = [](float x) {
        Coin& coin = *Gameplay::Instance->coinsPools[0]->GetFreeItem();
        coin.Activate(x, Hero().Lane());
        return coin.value;
    };
    const GameSession& round = GameController::Instance->gameSession;
    const int value = putGoldCoin(Hero().X() + 3);
    // With a value of 1 the coin would pay the same from the saddle as on foot, and the sums below
    // could not tell the two apart.
    ASSERT_GT(value, 1);
    Load(1);
    Play("pull-up\nwait 1");
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(round.Coins(), 1);

    putGoldCoin(Hero().X() - 2);
    Play("drag -200 0 1.5");
    EXPECT_EQ(Coins(), 1 + value);
    EXPECT_EQ(round.Coins(), 1 + value);

    // One just behind his heels is in his reach as well.
    const platform::Vector3 heels = NodeAt("Porter").Position();
    int lane = 0;
    for (int each = 1; each < Street().LaneCount(); ++each) {
        // Coins lie in lanes while he walks freely between them, so the coin goes into the lane
        // whose y is nearest to his feet.
        if (std::abs(Street().lanes[each].y - heels.y) < std::abs(Street().lanes[lane].y - heels.y))
            lane = each;
    }
    Coin& coin = *Gameplay::Instance->coinsPools[0]->GetFreeItem();
    coin.Activate(heels.x - 0.3f, lane);
    Play("drag 40 0 0.3");  // a step away from it
    // One coin was taken from the saddle for 1 and two on foot at full value. He walked away from
    // the last, so only his reach can have taken it.
    EXPECT_EQ(Coins(), 1 + 2 * value);
}

TEST_F(DeliveriesTest, AQuestDoneInTheRunNamesTheObstacleOfThisStreet) {
    StartRun(KavexBox,
             "[{type: NearMissObstacle, param: [1, 6]}, {type: Horn, param: [99]}, {type: Wheelie, param: "
             "[9999]}]");
    Send<Obstacle>("Obstacles/MelonCrates", 3.5f, Hero().Lane());
    Play("swipe up\nwait 0.3");
    Send<Obstacle>("Obstacles/Bin", 5, Hero().Lane());
    // Nobody steers around the bin sent last, so the bike runs into it. The panel must then name
    // the crates that were dodged before.
    Play("until shown QuestsDonePanel within 20\nexpect text QuestsDonePanel/TopSheet \"بار هندونه\"");
}

// The first tier is reached with its very last coin; after that every payment, however big, raises one tier.
TEST_F(DeliveriesTest, SpeedRisesOneTierWithEachPaymentUpToTheLast) {
    StartRun(KavexBike);
    std::vector<float> caps;
    for (const int payment : {99, 1, 100000, 100000, 100000, 100000, 100000, 0}) {
        Play("wait 10");
        // The cap is read before the payment of the same round, so it shows what the earlier ones
        // did. After 99 coins it is still 0.5, the hundredth gives 1.2, and the next three
        // payments give 2, 3 and 4; the rest change nothing.
        caps.push_back(Hero().AdditionalSpeed());
        User::CurrentUser->AddCoins(payment);
    }
    EXPECT_THAT(caps, testing::ElementsAre(0.5f, 0.5f, 1.2f, 2, 3, 4, 4, 4));
}

TEST_F(DeliveriesTest, OnlyCoinsEarnedInTheRoundRaiseTheSpeed) {
    StartRun(KavexBike, "", "store TUV-_coins 100000");
    // One coin is far from the hundred that the first tier takes, while the stored 100000 would
    // pass it many times over if they counted.
    User::CurrentUser->AddCoins(1);
    Play("wait 10");
    EXPECT_EQ(Hero().AdditionalSpeed(), 0.5f) << "what he had before the round is no earning";
}

// The pause's next song goes on to the other of the run's two songs, and back.
TEST_F(DeliveriesTest, TheNextSongIsTheOtherOne) {
    StartRun(KavexBike);
    const auto& music = NodeAt("Music").Require<platform::AudioSource>();
    // A copy of the clip, not a reference, since the source will have moved on to another one by
    // the time it is compared.
    const platform::AudioClip first = music.Clip();
    Play("tap PauseButton\nuntil shown PauseWindow\ntap ChangeMusicButton");
    EXPECT_NE(music.Clip(), first);
    Play("tap ChangeMusicButton");
    EXPECT_EQ(music.Clip(), first);
}

TEST_F(DeliveriesTest, ARunThatTheStoryHasStoppedCanBeLeftThroughThePause) {
    StartRun(KavexBox);
    Load(1);
    Play("until shown AlarmBubble\npress BrakeButton\nwait 0.2");
    // The story's goal is a metre off, so it ends while he is already braking for a due parcel.
    // The story's stop must win: nobody gets off, and the brake button goes.
    EndLegAfter(1, "{percent: 0.01, type: StopTheHero}");
    player.Step();
    Play("release\nwait 3\nexpect hidden Porter\nexpect hidden BrakeButton");
    const float x = Hero().X();
    // Resuming from the pause must not set the bike going again, so its place has to stay exactly
    // the same.
    Play("tap LonePauseButton\ntap ResumeButton\nwait 1");
    EXPECT_EQ(Hero().X(), x);
    Play("tap LonePauseButton\ntap PauseWindow/MainMenuButton\nuntil scene StoryLoader");
}

TEST_F(DeliveriesTest, ARiderWhomTheStoryLetsExitGoesOnWithTheSameRound) {
    StartRun(KavexBike);
    Carry(SendFare("Soldier"));
    EndLegAfter(20, "{type: StopTheCameraAndLetHeroExit}");
    // The Ref turns empty once the hero it names is gone, and the Await below takes that as the
    // sign that the next leg has replaced him. A plain pointer could not tell.
    const platform::Ref<StoryHeroController> firstLeg = &Hero();
    Play("until hidden BrakeButton\nexpect shown CinematicLines\nexpect hidden CoinsBoard/Board");
    Await([&] { return !firstLeg; });
    Play("until tappable BrakeButton\nexpect ridden 20\nexpect stored TUV-story_deliveries == 1");
    Play("expect shown CoinsBoard/Board");
    // The fare he carried when the leg ended does not come along into the next one, though the
    // metres ridden do.
    Play("expect scene Story-Tehran\nexpect not rider carrying");
}

TEST_F(DeliveriesTest, TheRoadStoryNeitherStopsARunNorGainsByIt) {
    Play("store TUV-story_main-story 0.99");  // a few metres before a stop
    StartRun(KavexBox);
    // Thirty metres are more than the few that were left before the road story's stop, so a run
    // that followed that story would have been halted by now. The crash then ends the run, and the
    // stored progress must still be 0.99.
    Play("until ridden 30");
    Send<Obstacle>("Obstacles/Bin", 5, Hero().Lane());
    Play("until rider crashed\ninclude shared/leave-run.play\nexpect stored TUV-story_main-story == 0.99");
    EXPECT_EQ(GameController::Instance->currentStory->Tag(), "main-story");
}

TEST_F(DeliveriesTest, TheStreetOpenedByItselfComesBackAsADeliveryRun) {
    Boot();
    // No type is launched here, only the street's scene by name. The gameplay scene has to come up
    // with it, so that both are found loaded and the brake can be used.
    Play(
        "start Story-Tehran\nuntil tappable BrakeButton\nexpect scene \"Gameplay [Story]\"\nexpect scene "
        "Story-Tehran");
}

TEST_F(DeliveriesTest, TheAlleyStartsTheRunThatIsChosen) {
    Boot();
    // Parcels are what stands before anything is chosen, so finding fares at the end shows that
    // the card made the choice.
    EXPECT_EQ(StoryModeGamePlay::CurrentGameplay(), KavexBox);
    platform::SceneLoader::Load("Alley1");
    Play(
        "tap FaresCard\nuntil tappable BrakeButton\nexpect hidden PackagesIndicator\nexpect hidden "
        "Lanes/Box");
    EXPECT_EQ(StoryModeGamePlay::CurrentGameplay(), KavexBike);
}

}  // namespace
