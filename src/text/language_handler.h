#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace zarvo {

// The language of the story's conversations, stored per player. Texts are written in their language, so it
// translates nothing: it says how they are laid out.
class LanguageHandler final : public platform::Component {
public:
    enum class Language { Persian, English, French, German, Spanish };

    struct TranslatedText {
        std::string Text;
        bool IsAlignRight = false;
        bool RTLRequired = false;
    };

    static inline platform::Ref<LanguageHandler> Instance;

    void Describe(platform::Schema& schema) override;

    Language SavedLanguage();
    void SetSavedLanguage(Language language);
    void ChangeLangauge(Language language);
    void Save() { SetSavedLanguage(CurrentLanguage); }
    TranslatedText GetTranslatedText(const std::string& textID) const;

    platform::Event<Language> OnChangeLanguage;
    Language CurrentLanguage = Language::Persian;
    bool FirstTimeInitLanguage = false;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
};

}  // namespace zarvo
