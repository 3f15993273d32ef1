/*
 * Declares a component whose texts and codes are filled in through Describe, while the digits
 * tapped so far live on between clicks.
 */
#pragma once

#include <string>

#include "platform/content/display_text.h"
#include "platform/core/component.h"

namespace platform {
class Text;
}

namespace zarvo {

// The main menu's tools for developers and support, behind the Space key and codes tapped on unseen buttons.
class HiddenSection final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void Update() override;
    void Cheat_Click(int digit);
    void ShowStoryPosition() const;
    void CorrectStoryPosition();
    void TestConversation();
    void ShowTestMode();
    static void SetLocalNotification();

    platform::Ref<platform::Node> section;
    platform::Ref<platform::Text> testText;
    platform::DisplayText testOnString;
    platform::DisplayText testOffString;
    platform::DisplayText positionInStory;
    platform::DisplayText youAreBackToBeginingOfSection2;
    platform::DisplayText doYouWantToFixPositionInStory;
    // The codes are compared with digits written one after another, so they can match only if they
    // consist of digits.
    std::string sectionCode;
    std::string positionCode;
    std::string fixPositionCode;

    // The digits tapped since the last long pause.
    std::string cheatString;
    // When the last digit came, in game time.
    float lastCheatTime = 0;
};

}  // namespace zarvo
