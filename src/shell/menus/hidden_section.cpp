/*
 * Collects tapped digits into a string and compares it with three codes, which open the section,
 * show the place in the story or offer to reset that place. The section's own buttons switch test
 * mode and set a trial notification. Test mode and the story belong to GameController, so this
 * component only reads and changes them there and keeps nothing but the typed digits.
 */
#include "shell/menus/hidden_section.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/device/java_bridge.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "services/android/android_bridge.h"
#include "shell/game_controller.h"
#include "shell/windows/common_ui.h"
#include "shell/windows/message_box.h"
#include "storyrun/line/story_line.h"

namespace zarvo {
namespace {

// The longest gap between two digits of one code.
constexpr float kLongestCodePauseSeconds = 0.5f;
constexpr int kSecondSectionNode = 7;

}  // namespace

REGISTER_COMPONENT(HiddenSection);

void HiddenSection::Describe(platform::Schema& schema) {
    schema.Field("section", section);
    schema.Field("testText", testText);
    schema.Field("testOnString", testOnString);
    schema.Field("testOffString", testOffString);
    schema.Field("positionInStory", positionInStory);
    schema.Field("youAreBackToBeginingOfSection2", youAreBackToBeginingOfSection2);
    schema.Field("doYouWantToFixPositionInStory", doYouWantToFixPositionInStory);
    schema.Field("sectionCode", sectionCode);
    schema.Field("positionCode", positionCode);
    schema.Field("fixPositionCode", fixPositionCode);
    schema.Action("ShowHiddenSection", [this] { section->Show(); });
    schema.Action("HiddenSectionCloseButton_Click", [this] { section->Hide(); });
    schema.Action("Cheat_Click", [this](int digit) { Cheat_Click(digit); });
    schema.Action("TestConversation", [this] { TestConversation(); });
    schema.Action("SetLocalNotification", [] { SetLocalNotification(); });
}

void HiddenSection::Start() {
    section->Hide();
    // The label needs GameController, so without one it keeps its first text.
    if (GameController::Instance) ShowTestMode();
}

void HiddenSection::Update() {
    // This looks at the key in each update, so the section comes back after closing for as long as
    // Space is down.
    if (platform::Input::KeyHeld(platform::Key::Space)) section->Show();
}

void HiddenSection::Cheat_Click(int digit) {
    // A pause starts a new code, so a mistyped one is dropped by waiting more than half a second.
    if (platform::Time::Now() - lastCheatTime > kLongestCodePauseSeconds) cheatString.clear();
    cheatString += std::to_string(digit);
    lastCheatTime = platform::Time::Now();
    platform::Log("cheat={}", cheatString);

    // The whole string must match, not its end: with the code 12, the digits 3, 1, 2 tapped
    // quickly give 312 and do nothing.
    if (cheatString == sectionCode) {
        section->Show();
    } else if (cheatString == positionCode) {
        ShowStoryPosition();
    } else if (cheatString == fixPositionCode) {
        // Moving the story overwrites the saved place, so the box asks first and is handed
        // CorrectStoryPosition to call.
        CommonUI::Instance->messageBox->Ask(doYouWantToFixPositionInStory.Shaped(),
                                            {this, &HiddenSection::CorrectStoryPosition});
    }
}

void HiddenSection::ShowStoryPosition() const {
    const StoryLine& story = *GameController::Instance->currentStory;
    // Node 7 at progress 0.5 becomes "7/0.5", which then fills the place in the translated
    // message.
    const std::string position = platform::Format("{}/{}", story.NodeIndex(), story.NodeProgress());
    CommonUI::Instance->messageBox->Show(platform::Format(positionInStory, position));
}

void HiddenSection::CorrectStoryPosition() {
    GameController::Instance->currentStory->SetAndSave(kSecondSectionNode, 0);
    CommonUI::Instance->messageBox->Show(youAreBackToBeginingOfSection2.Shaped());
}

void HiddenSection::TestConversation() {
    GameController::Instance->IsTestMode = !GameController::Instance->IsTestMode;
    ShowTestMode();
}

void HiddenSection::ShowTestMode() {
    testText->SetText(GameController::Instance->IsTestMode ? testOnString : testOffString);
}

void HiddenSection::SetLocalNotification() {
    constexpr int kAlarmIds = 100'000;
    constexpr int kAlarmSeconds = 10;
    try {
        // A random id makes it unlikely that two trials share one.
        AndroidBridge::Instance->SetAlarm(platform::Random::Range(0, kAlarmIds), "salam notif local",
                                          "in notification local bazie zarvo ast", kAlarmSeconds);
    } catch (const platform::JavaError& error) {
        platform::Log("The notification could not be set: {}", error.what());
    }
}

}  // namespace zarvo
