#pragma once

#include <map>
#include <string>

#include "platform/content/display_text.h"
#include "platform/core/component.h"
#include "text/text_messages.h"

namespace zarvo {

// Holds the shared messages, and fills in the forms by which the current player is addressed.
class TextDictionary final : public platform::Component {
public:
    static inline platform::Ref<TextDictionary> Instance;

    void Describe(platform::Schema& schema) override;

    std::string GetMessage(TextMessages message) const { return FormatText(messages.at(message)); }

    // Replaces *brosis*, *friendly* and *perfriendly* in a text in display order; by nothing until a player
    // is loaded.
    std::string FormatText(std::string message) const;

    const std::string& BrosisText() const { return brosisText; }
    const std::string& FriendlyName() const { return friendlyName; }

    // The friendly name, or a Persian endearment for a player with a Latin name.
    const std::string& FarsiFriendlyName() const { return farsiFriendlyName; }

private:
    void OnCreate() override;
    void Start() override;
    void User_OnLoad(const std::string& name);

    platform::DisplayText brother;
    platform::DisplayText sister;
    platform::DisplayText maleFriendlyPrefix;
    platform::DisplayText femaleFriendlyPrefix;
    platform::DisplayText farsiMaleFriendlyName;
    platform::DisplayText farsiFemaleFriendlyName;
    std::map<TextMessages, platform::DisplayText> messages;

    std::string brosisText;
    std::string friendlyName;
    std::string farsiFriendlyName;
};

}  // namespace zarvo
