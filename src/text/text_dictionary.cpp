/*
 * Works out how the current player is addressed, once per load, and puts the results in place of
 * markers in messages. User_OnLoad fills three strings, which FormatText only reads, so a text
 * formatted before a load keeps the older forms.
 */
#include "text/text_dictionary.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "shell/helpers/strings.h"
#include "shell/players/user.h"

namespace zarvo {

REGISTER_COMPONENT(TextDictionary);

void TextDictionary::Describe(platform::Schema& schema) {
    schema.Field("brother", brother);
    schema.Field("sister", sister);
    schema.Field("maleFriendlyPrefix", maleFriendlyPrefix);
    schema.Field("femaleFriendlyPrefix", femaleFriendlyPrefix);
    schema.Field("farsiMaleFriendlyName", farsiMaleFriendlyName);
    schema.Field("farsiFemaleFriendlyName", farsiFemaleFriendlyName);
    schema.Field("messages", messages);
}

void TextDictionary::OnCreate() {
    // A second dictionary destroys its own node, so Instance stays with the first.
    if (Instance) return GetNode().Destroy();
    Instance = this;
}

void TextDictionary::Start() {
    User::OnLoad().Subscribe(this, &TextDictionary::User_OnLoad);
}

void TextDictionary::User_OnLoad(const std::string& name) {
    const User& user = *User::CurrentUser;
    brosisText = (user.IsMale() ? brother : sister).Shaped();
    friendlyName = platform::Format(user.IsMale() ? maleFriendlyPrefix : femaleFriendlyPrefix, name);
    const platform::DisplayText& endearment = user.IsMale() ? farsiMaleFriendlyName : farsiFemaleFriendlyName;
    // Needs friendlyName from above, so the order of these assignments matters.
    farsiFriendlyName = user.HasEnglishName() ? endearment.Shaped() : friendlyName;
}

std::string TextDictionary::FormatText(std::string message) const {
    // Each replacement works on the result of the one before, so a later marker inside brosisText
    // would be replaced too.
    message = ReplaceAll(std::move(message), "*brosis*", brosisText);
    message = ReplaceAll(std::move(message), "*friendly*", friendlyName);
    return ReplaceAll(std::move(message), "*perfriendly*", farsiFriendlyName);
}

}  // namespace zarvo
