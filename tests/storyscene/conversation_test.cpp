/*
 * Plays talks in the running story and checks what the player sees and hears of them: how lines
 * are cut, typed, voiced and turned over, which side and face a speaker gets, and how the lesson's
 * menu leads into talks and back. Most tests begin with StartAt, hand a record to
 * ConversationSystem through Talk, and go on with Play scripts or direct calls. A line still being
 * typed is first completed, by a tap or GoEndTyping, and only then turned over, by another tap or
 * OnClickOnScreen. Each talk's end lands in outcomes, true if it was played and false if it was
 * refused.
 */
#include <algorithm>
#include <filesystem>
#include <list>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/folders.h"
#include "platform/content/record.h"
#include "platform/core/unicode.h"
#include "platform/render/screen.h"
#include "platform/ui/text.h"
#include "storyscene/conversation/conversation_avatar.h"
#include "storyscene/conversation/conversation_system.h"
#include "storyscene/conversation/conversation_vision.h"
#include "storyscene/questions/multi_question_system.h"
#include "storyscene/walk/story_env_manager.h"
#include "support/story_test.h"
#include "text/language_handler.h"

namespace zarvo {
namespace {

using Lines = std::vector<std::string>;

// With a length of 4, "aa bb" is cut at its space, while "abcdefghij" has none and is cut after
// "abcd". The last row may run over: "cc dd" stays whole at 5. Letters are counted, not bytes, as
// each Persian letter takes two bytes in UTF-8. An empty text still gives one empty row.
TEST(LineCuttingTest, CutsAtTheLastSpaceOrElseAtTheLength) {
    const std::pair<std::string, Lines> cases[] = {
        {"aa bb cc dd", {"aa", "bb", "cc dd"}},
        {"abcdefghij", {"abcd", "efgh", "ij"}},
        {"a bcdefghij k", {"a", "bcde", "fghi", "j k"}},
        {"سلامسلام", {"سلام", "سلام"}},
        {"", {""}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(ConversationVision::GetLines(text, 4), lines) << text;
}

TEST(ConversationAuthoringTest, TheShortcutsRewriteEveryOtherLineFromTheRightOne) {
    using enum VisionAlign;
    ConversationData talk{.Dialogues = {{.AvatarIndex = 3, .WithoutAvatar = true, .Vision = Left},
                                        {.AvatarIndex = 3, .WithoutAvatar = true},
                                        {.AvatarIndex = 3, .WithoutAvatar = true, .Vision = Left}}};
    const auto sides = [&talk] {
        std::vector<VisionAlign> each;
        for (const auto& line : talk.Dialogues) each.push_back(line.Vision);
        return each;
    };

    // Between them the two calls reach every line: even indexes end with avatar 1 and odd ones
    // with 0, and none keeps the 3 or the missing avatar it began with.
    talk.Editor_SetTovik1to2();
    talk.Editor_SetTovik1to1();
    for (size_t index = 0; index < talk.Dialogues.size(); ++index) {
        EXPECT_FALSE(talk.Dialogues[index].WithoutAvatar) << index;
        EXPECT_EQ(talk.Dialogues[index].AvatarIndex, index % 2 == 0 ? 1 : 0) << index;
    }
    EXPECT_EQ(sides(), (std::vector{Right, Right, Right}));
    talk.Editor_SetTovikLeftto1();
    EXPECT_EQ(sides(), (std::vector{Right, Left, Right}));
    // Calls that end in 2 set the even indexes and those that end in 1 the odd one. Here the first
    // makes all three Left, and the second turns only the middle one Right.
    talk.Editor_SetTovikLeftto2();
    talk.Editor_SetTovikRightto1();
    EXPECT_EQ(sides(), (std::vector{Left, Right, Left}));
    talk.Editor_SetInvertAlign();
    EXPECT_EQ(sides(), (std::vector{Right, Left, Right}));
    // All three are made Left first, so that the next call has something to change; the sides were
    // already Right, Left, Right, and the check would pass without it.
    talk.Editor_SetTovikLeftto2();
    talk.Editor_SetTovikRightto2();
    EXPECT_EQ(sides(), (std::vector{Right, Left, Right}));
    talk.Editor_SetTovikRightto1();
    EXPECT_EQ(sides(), (std::vector{Right, Right, Right}));
}

class ConversationTest : public StoryTest {
protected:
    // The talk is kept here, since the game reads it for as long as it plays.
    void Talk(ConversationData data, const std::function<void()>& then = {}) {
        // The callback holds its own copy of then, as the talk ends long after Talk has returned.
        // The outcome is noted before then runs, so that a talk started from it is noted after
        // this one.
        const auto ended = [this, then](bool wasPlayed) {
            outcomes.push_back(wasPlayed);
            if (then) then();
        };
        const ConversationData& kept = talks.emplace_back(std::move(data));
        ConversationSystem::Instance->PlayConversation(kept, {ConversationSystem::Instance.Get(), ended});
    }

    // How long the line on the panel takes to be typed out.
    double TypingSeconds(const std::string& panel) {
        // Follows the line for a full 8 s from its first letters and takes the time of the last
        // change as the end. A line that takes longer to type would be measured short, and after
        // the call the line has long been complete, so one tap turns it over.
        const auto& line = NodeAt(panel + "/Line").Require<platform::Text>();
        EXPECT_TRUE(player.WaitUntil([&] { return !line.GetText().empty(); }, 3));
        const double start = player.Seconds();
        std::string last = line.GetText();
        double end = start;
        while (player.Seconds() < start + 8) {
            player.Step();
            if (line.GetText() != last) {
                last = line.GetText();
                end = player.Seconds();
            }
        }
        return end - start;
    }

    // The numbers from one to twelve, with no avatar and no voice. The last word, "twelve", is the
    // one to look for when the whole line should be out.
    const ConversationData aside{
        .Dialogues = {
            {.WithoutAvatar = true, .DialogueID = "یک دو سه چهار پنج شش هفت هشت نه ده یازده دوازده"}}};
    std::vector<bool> outcomes;
    // A list, since its elements stay where they are when more are added; a vector could move a
    // talk that is still being played.
    std::list<ConversationData> talks;
};

// The designers' short cuts are not the player's: in the shipped game Z does not cut a talk short, nor does
// a digit move the courier to another place.
TEST_F(ConversationTest, TheDesignersShortCutsAreNotThePlayers) {
    // Asked of the build itself, so that a shipped build that thinks itself a debug one is caught.
#ifndef NDEBUG
    GTEST_SKIP() << "a debug build keeps them for the designers";
#endif
    StartAt(0, 0);
    Talk(aside);
    Play("until shown RightPanel/Line\nkey Z\nwait 1\nexpect shown Talk");
    // The talk is read out before the digits are typed, so that an open talk cannot be what keeps
    // the courier in his place.
    ReadToTheEnd();
    const Story_Env& place = Story_EnvManager::Instance->GetEnv();
    Play("type 2\nwait 0.5\ntype 3\nwait 0.5");
    EXPECT_EQ(&Story_EnvManager::Instance->GetEnv(), &place);
}

// A talk that opens with a sound, a knock at the door, plays it first; the lines wait for it to end.
TEST_F(ConversationTest, ATalkThatOpensWithASoundPlaysItFirst) {
    StartAt(0, 0);
    ConversationData knocked = aside;
    knocked.IsStartWithCustomSound = true;
    knocked.StartSound = platform::AudioClip::Find("sfx/knock");
    Talk(knocked);
    player.Step();
    const auto& sound = NodeAt("Conversations").Require<platform::AudioSource>();
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(sound.Clip(), knocked.StartSound);
    // At 0.8 of its length the sound is still playing, so a panel that did not wait for it would
    // be seen here.
    player.Wait(knocked.StartSound.Length() * 0.8f);
    EXPECT_FALSE(NodeAt("RightPanel").IsShown());
    Play("until shown RightPanel within 1");
}

TEST_F(ConversationTest, ASecondOneIsRefusedButOneStartedAtTheEndPlaysInFull) {
    StartAt(0, 0);
    // The first talk starts another from its own end; the one handed over on the next line finds
    // the first still open and is refused at once.
    Talk(aside, [this] { Talk(aside); });
    Talk(aside);
    EXPECT_EQ(outcomes, std::vector{false});

    // The first tap completes the line and the second ends the talk. By the time the end is
    // reported the system must be ready to take a new talk, or the one started there would be
    // refused as well.
    Play("wait 0.4\ntap Talk\nexpect text RightPanel دوازده\ntap Talk\nwait 0.3");
    EXPECT_EQ(outcomes, (std::vector{false, true}));
    EXPECT_FALSE(IsFree());

    ReadToTheEnd();
    EXPECT_EQ(outcomes, (std::vector{false, true, true}));
    Play("until tappable RightButton");
}

TEST_F(ConversationTest, TypingKeepsStepWithTheVoiceOrElseTakesAFixedTimeALetter) {
    StartAt(0, 0);
    const auto voice = platform::AudioClip::Find("voice/bride_father/report_card_1");
    const std::string text = aside.Dialogues[0].DialogueID;
    // The same text twice, so that only the voice can make the difference in time. Without it, 47
    // letters and spaces at 0.025 s take about 1.2 s. Persian letters are one UTF-16 unit each; a
    // count of bytes would give about 2.1 s.
    const ConversationData voiced{.Dialogues = {{.WithoutAvatar = true, .DialogueID = text, .voice = voice},
                                                {.WithoutAvatar = true, .DialogueID = text}}};
    Talk(voiced);
    EXPECT_NEAR(TypingSeconds("RightPanel"), voice.Length(), 0.1);
    Play("tap Talk");
    EXPECT_NEAR(TypingSeconds("RightPanel"), 0.025 * platform::Utf16Length(text), 0.1);
}

TEST_F(ConversationTest, ALineKeepsThePanelOnlyOfTheSameSpeakerOnTheSameSide) {
    StartAt(0, 0);
    using enum VisionAlign;
    const ConversationData talk{
        .Avatars = {platform::Template("story/avatars/courier"), platform::Template("story/avatars/bride")},
        .Dialogues = {{.AvatarIndex = 0, .DialogueID = "one", .Vision = Right},
                      {.AvatarIndex = 0, .DialogueID = "two", .Vision = Right},
                      {.AvatarIndex = 1, .DialogueID = "three", .Vision = Right},
                      {.AvatarIndex = 1, .DialogueID = "four", .Vision = Left},
                      {.AvatarIndex = 1, .DialogueID = "five", .Vision = Left}}};
    Talk(talk);
    // How long the line takes to come after the last one was read; a panel that goes and comes again takes
    // its time.
    const auto secondsUntil = [this](const std::string& panel, const std::string& text) {
        const auto& line = NodeAt(panel + "/Line").Require<platform::Text>();
        // Turned round byte by byte, which works only for plain ASCII words such as these.
        const std::string drawn(text.rbegin(), text.rend());  // laid out from the right
        const double start = player.Seconds();
        EXPECT_TRUE(player.WaitUntil(
            [&] { return NodeAt(panel).IsShown() && line.GetText().find(drawn) != std::string::npos; }, 5))
            << text;
        const double seconds = player.Seconds() - start;
        line.GetNode().GetInParents<ConversationVision>()->GoEndTyping();
        ConversationSystem::Instance->OnClickOnScreen();
        return seconds;
    };
    secondsUntil("RightPanel", "one");
    EXPECT_LT(secondsUntil("RightPanel", "two"), 0.2);
    // The side is the same but the speaker is not; for "four" the speaker is the same but the side
    // is not. Either change alone must send the panel away.
    EXPECT_GT(secondsUntil("RightPanel", "three"), 0.4) << "another speaker";
    EXPECT_GT(secondsUntil("LeftPanel", "four"), 0.4);
    EXPECT_FALSE(NodeAt("RightPanel").IsShown());
    EXPECT_LT(secondsUntil("LeftPanel", "five"), 0.2);
    Play("until hidden Talk");
    EXPECT_EQ(outcomes, std::vector{true});
}

// A second tap while the last speaker's panel goes, as a hurried finger gives, skips no line.
TEST_F(ConversationTest, ATapWhileAPanelGoesSkipsNoLine) {
    StartAt(0, 0);
    const ConversationData talk{
        .Avatars = {platform::Template("story/avatars/courier"), platform::Template("story/avatars/bride")},
        .Dialogues = {{.AvatarIndex = 0, .DialogueID = "one"},
                      {.AvatarIndex = 1, .DialogueID = "two"},
                      {.AvatarIndex = 1, .DialogueID = "three"}}};
    Talk(talk);
    const auto& line = NodeAt("RightPanel/Line").Require<platform::Text>();
    const auto shows = [&](std::string text) {
        std::ranges::reverse(text);  // laid out from the right
        return player.WaitUntil([&] { return line.GetText().find(text) != std::string::npos; }, 5);
    };
    ASSERT_TRUE(shows("one"));
    line.GetNode().GetInParents<ConversationVision>()->GoEndTyping();
    ConversationSystem::Instance->OnClickOnScreen();
    // One step lets the panel begin to go, so the next click falls between the two speakers. If it
    // counted, "two" would be passed over and never be found.
    player.Step();
    ConversationSystem::Instance->OnClickOnScreen();
    EXPECT_TRUE(shows("two"));
}

// The speaker's mouth moves while his words are typed, and rests once they are all out.
TEST_F(ConversationTest, TheSpeakerTalksWhileHisWordsAreTyped) {
    StartAt(0, 0);
    Talk({.Avatars = {platform::Template("story/avatars/courier")},
          .Dialogues = {{.DialogueID = aside.Dialogues[0].DialogueID}}});
    // The line takes about 1.2 s to type, so after 0.4 s the mouth must still be moving, and the
    // tap completes the line rather than turning it over.
    Play("until shown RightPanel/Line\nwait 0.4");
    const auto* avatar = NodeAt("RightPanel").GetInChildren<ConversationAvatar>();
    ASSERT_TRUE(avatar);
    const auto& lips = avatar->GetNode().Find("Lips")->Require<platform::Animator>();
    EXPECT_TRUE(lips.GetBool("talk"));
    Play("tap Talk");
    EXPECT_FALSE(lips.GetBool("talk"));
}

// A line names its speaker's face in any letter case; a face the avatar lacks, or none, is the normal one.
TEST_F(ConversationTest, EachLineShowsTheFaceItNames) {
    StartAt(0, 0);
    struct Case {
        std::string text, asked, shown;
    };
    // Spaces around the name are dropped too, as in " Sad ". All the lines have the same speaker,
    // so "three" also shows that an unnamed face goes back to normal instead of keeping the sad
    // one before it.
    const Case lines[] = {{"one", "angry", "angry"},
                          {"two", " Sad ", "sad"},
                          {"three", "", "normal"},
                          {"four", "smile", "smile"},
                          {"five", "grin", "normal"}};
    ConversationData talk{.Avatars = {platform::Template("story/avatars/courier")}};
    for (const Case& each : lines)
        talk.Dialogues.push_back({.DialogueID = each.text, .FaceModeAnim = each.asked});
    Talk(talk);
    for (const Case& each : lines) {
        SCOPED_TRACE(each.text);
        const auto& line = NodeAt("RightPanel/Line").Require<platform::Text>();
        const std::string drawn(each.text.rbegin(), each.text.rend());  // laid out from the right
        ASSERT_TRUE(player.WaitUntil([&] { return line.GetText().find(drawn) != std::string::npos; }, 5));
        const auto* avatar = NodeAt("RightPanel").GetInChildren<ConversationAvatar>();
        ASSERT_TRUE(avatar);
        EXPECT_EQ(avatar->GetNode().Require<platform::Animator>().CurrentClip(), each.shown);
        EXPECT_EQ(avatar->GetNode().Parent(), NodeAt("RightPanel").Find("AvatarPlace"));
        EXPECT_EQ(avatar->GetNode().LocalScale(), (platform::Vector2{1, 1}))
            << "in its place at its own size";
        line.GetNode().GetInParents<ConversationVision>()->GoEndTyping();
        ConversationSystem::Instance->OnClickOnScreen();
    }
    Play("until hidden Talk");
}

TEST_F(ConversationTest, EmptyLinesAndEmptyRecordsDoNotHang) {
    StartAt(0, 0);
    const ConversationData empty;
    // The empty talk has to be over before the next is handed in on the following lines, or that
    // one would be refused. It counts as played.
    Talk(empty);
    const ConversationData mute{
        .Dialogues = {{.WithoutAvatar = true, .voice = platform::AudioClip::Find("voice/boss/sad_1")}}};
    Talk(mute);
    // A line with no letters has nothing to complete, so a single tap ends it, though it has a
    // voice.
    Play("wait 0.3\ntap Talk\nwait 0.3");
    EXPECT_EQ(outcomes, (std::vector{true, true}));
    EXPECT_TRUE(IsFree());
}

// Wide and narrow screens cut the lines at different lengths.
TEST_F(ConversationTest, EveryLineOfTheStoryFitsItsPanelAtFullSizeAndLeavesNoWordAlone) {
    StartAt(0, 0);
    const std::filesystem::path records = std::filesystem::path(platform::DefaultContentFolder()) / "records";
    for (const platform::Vector2 screen : {platform::Vector2{1280, 720}, platform::Vector2{1024, 768}}) {
        platform::Screen::SetSize(screen);
        // Goes through every record in the folder, so a talk added there is checked without a
        // change here.
        for (const auto& file : std::filesystem::recursive_directory_iterator(records / "story/talks")) {
            if (file.is_directory()) continue;
            // A record is named by its path below the records folder, without the extension:
            // records/story/talks/a.b becomes story/talks/a.
            const platform::Record<ConversationData> talk(
                file.path().lexically_relative(records).replace_extension());
            Talk(*talk);
            for (const auto& line : talk->Dialogues) {
                SCOPED_TRACE(
                    platform::Format("{} at {}x{}: {}", talk.Name(), screen.x, screen.y, line.DialogueID));
                const std::string label =
                    line.Vision == VisionAlign::Left ? "LeftPanel/Line" : "RightPanel/Line";
                Play("until shown " + label + "\nwait 0.4");
                NodeAt(label).GetInParents<ConversationVision>()->GoEndTyping();
                const auto& text = NodeAt(label).Require<platform::Text>();
                // The two sizes differ when the text has been shrunk to fit its panel.
                EXPECT_EQ(text.DrawnFontSize(), text.FontSize());
                const std::string shown = text.GetText();
                // When there is no line break, rfind gives npos, and npos + 1 wraps round to 0, so
                // lastRow is the whole text. A single word is accepted only in that case.
                const std::string lastRow = shown.substr(shown.rfind('\n') + 1);
                EXPECT_TRUE(lastRow == shown || lastRow.find(' ') != std::string::npos) << lastRow;
                ConversationSystem::Instance->OnClickOnScreen();
            }
            // The panel must be gone before the next record is handed in, since a talk that is
            // still open refuses it.
            Play("until hidden Talk");
        }
    }
}

// Only languages wordier than Persian and English get the crowded small type for a long line.
TEST_F(ConversationTest, ALongPersianLineKeepsItsType) {
    StartAt(0, 0);
    std::string longLine;
    for (int words = 0; words < 24; ++words) longLine += "نون سنگک داغ ";  // hot flat bread
    Talk({.Dialogues = {{.WithoutAvatar = true, .DialogueID = longLine}}});
    Play("until shown RightPanel/Line\nwait 0.4");
    NodeAt("RightPanel/Line").GetInParents<ConversationVision>()->GoEndTyping();
    const auto& text = NodeAt("RightPanel/Line").Require<platform::Text>();
    // Makes sure the line is long enough to matter; on fewer rows the size of the type would prove
    // nothing.
    ASSERT_GE(std::ranges::count(text.GetText(), '\n') + 1, 4) << "it runs to four rows or more";
    EXPECT_GT(text.FontSize(), 21);
}

TEST_F(ConversationTest, QuoteMarksAndBracketsOpenTowardsTheWordsTheyHold) {
    StartAt(0, 0);
    // "Bibi said: «Urgent» (today)."
    Talk({.Dialogues = {
              {.WithoutAvatar = true, .DialogueID = "بی‌بی گفت: «فوری» (امروز)."}}});
    Play("until shown RightPanel/Line\nwait 0.4\ntap Talk");
    // The text is held as it is drawn, from left to right. Turning the letters round alone would
    // put the closing mark first; each mark must also be swapped for its partner.
    const std::string shown = NodeAt("RightPanel/Line").Require<platform::Text>().GetText();
    for (const auto& [opening, closing] : {std::pair{"«", "»"}, {"(", ")"}}) {
        // A missing closing mark would be found at npos, which is greater than any position, and
        // the comparison below would pass.
        ASSERT_NE(shown.find(closing), std::string::npos) << shown;
        EXPECT_LT(shown.find(opening), shown.find(closing)) << shown;
    }
}

TEST_F(ConversationTest, TheLanguageIsKeptPerPlayerAndDecidesTheLayout) {
    StartAt(0, 0);
    EXPECT_TRUE(LanguageHandler::Instance->FirstTimeInitLanguage);
    LanguageHandler::Instance->ChangeLangauge(LanguageHandler::Language::English);
    // Starts again, so that the language has to come from what was stored. The line itself is
    // still Persian: the layout goes by the chosen language, not by the letters.
    StartAt(0, 0);
    Talk(aside);
    Play("expect stored TUV-Languege == 1");
    EXPECT_EQ(NodeAt("RightPanel/Line").Require<platform::Text>().Align(), platform::TextAlign::left);
}

TEST_F(ConversationTest, ARefusedTopicBringsTheQuestionsBack) {
    StartAt(0, 5);
    Play("tap LessonMarker\nuntil tappable Question4");
    // This talk holds the system, so the topic chosen next is refused. A refused topic must not be
    // stored as heard, and its question has to be there to tap again.
    Talk(aside);
    MultiQuestionSystem::Instance->OnClick(0);
    ReadToTheEnd();
    Play(
        "until tappable Question1\nexpect not stored TUV-Lesson-0-Used\ntap Question4\nuntil tappable "
        "RightButton");
}

// The entries come in one after another; one taken before the rest are in sends them away unseen, and one
// taken later sends away all the others, the first as well.
TEST_F(ConversationTest, EntriesNotYetInStayAwayOnceOneIsTakenAndTheRestGoWithIt) {
    StartAt(0, 5);
    Play("tap LessonMarker\ntap Question1");
    // Watches for the whole second, so that even a brief showing of the last entry is caught.
    EXPECT_FALSE(player.WaitUntil([] { return NodeAt("Question4/Slide").IsShown(); }, 1));
    ReadToTheEnd();
    // Question4 comes in last, so once it can be tapped the others are in too. The clips are read
    // 0.05 s after the tap, while the entries are still on their way out.
    Play("until tappable Question4\ntap Question2\nwait 0.05");
    const auto clip = [](const char* entry) {
        return NodeAt(entry).Require<platform::Animator>().CurrentClip();
    };
    EXPECT_EQ(clip("Question2"), "chosen");
    EXPECT_EQ(clip("Question1"), "go");
    Play("wait 1\nexpect hidden Question1/Slide");
}

TEST_F(ConversationTest, TheMenusLastEntryLeavesItAndSoDoesEscape) {
    StartAt(0, 5);
    Play(
        "tap LessonMarker\nuntil tappable Question4\nexpect text Question4 ...\nkey Escape\nuntil tappable "
        "RightButton\nexpect hidden QuestionMenu");
    // Leaving with topics unheard does not lead the story on; the courier stays where he was.
    EXPECT_EQ(Place(), std::pair(0, 5));
}

TEST_F(ConversationTest, EscapeReadsOnAsSpaceDoes) {
    StartAt(0, 5);
    // Escape is pressed until the talk is gone. That Question2 can be tapped afterwards shows that
    // the key read the talk through and did not close the menu with it, and the topic counts as
    // heard.
    Play(
        "tap LessonMarker\ntap Question1\nuntil shown Talk\nwhile shown Talk within 60\n  key Escape\n  wait "
        "0.3\nend\nuntil tappable Question2\nexpect stored TUV-Lesson-0-Used == 1");
}

TEST_F(ConversationTest, TopicsHeardBeforeARestartStayHeardAndTheMenuStillLeadsOn) {
    StartAt(0, 5);
    Play("tap LessonMarker\ntap Question2");
    ReadToTheEnd();
    // Only one of the three topics has been heard, so the last entry just closes the menu. Entries
    // are numbered from 1 and the stored topics from 0: Question2 is Lesson-1.
    Play("expect stored TUV-Lesson-1-Used == 1\ntap Question4");
    EXPECT_EQ(Place(), std::pair(0, 5));

    // Marks the other two topics as heard without playing them, then starts again so that they are
    // read from the store. With all three heard, the same last entry now opens a talk and leads on
    // to (0, 6).
    Play("store TUV-Lesson-0-Used 1\nstore TUV-Lesson-2-Used 1");
    StartAt(0, 5);
    Play("tap LessonMarker\nuntil tappable Question4\nexpect not tappable Question2\ntap Question4");
    ReadToTheEnd();
    EXPECT_EQ(Place(), std::pair(0, 6));
}

}  // namespace

}  // namespace zarvo
