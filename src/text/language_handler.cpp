/*
 * Keeps the story's language for the current player. At start the stored choice, or the
 * component's own setting when there is none, goes through ChangeLangauge(), which stores it and
 * then tells the listeners.
 */
#include "text/language_handler.h"

#include "platform/content/schema.h"
#include "shell/players/player_data.h"
#include "shell/players/user.h"

namespace zarvo {
namespace {

// Stored choices are found by this exact spelling; with another they would all look missing.
constexpr std::string_view kLanguageKey = "Languege";
// Cannot be mistaken for a Language, whose values start at 0.
constexpr int kNotStored = -1;

}  // namespace

REGISTER_COMPONENT(LanguageHandler);

void LanguageHandler::Describe(platform::Schema& schema) {
    schema.Field("CurrentLanguage", CurrentLanguage);
}

void LanguageHandler::Start() {
    if (User::CurrentUser) ChangeLangauge(SavedLanguage());
}

LanguageHandler::Language LanguageHandler::SavedLanguage() {
    const int stored = PlayerData::GetInt(kLanguageKey, kNotStored);
    FirstTimeInitLanguage = stored == kNotStored;
    return FirstTimeInitLanguage ? CurrentLanguage : static_cast<Language>(stored);
}

void LanguageHandler::SetSavedLanguage(Language language) {
    PlayerData::SetInt(kLanguageKey, static_cast<int>(language));
}

void LanguageHandler::ChangeLangauge(Language language) {
    CurrentLanguage = language;
    Save();
    OnChangeLanguage.Raise(language);
}

LanguageHandler::TranslatedText LanguageHandler::GetTranslatedText(const std::string& textID) const {
    const bool isPersian = CurrentLanguage == Language::Persian;
    return {textID, isPersian, isPersian};
}

}  // namespace zarvo
