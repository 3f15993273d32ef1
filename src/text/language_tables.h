#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/record.h"
#include "platform/core/component.h"

namespace zarvo {

namespace LanguageTools {

enum class CategoryType { UI, Dialogues, Names };
enum class LanguageType { English, Persian };

// A word that every language should have.
struct WordEntity {
    void Describe(platform::Schema& schema);

    std::string WordTag;
    CategoryType Category = CategoryType::UI;
};

// The words of one language.
struct Language {
    struct Word : WordEntity {
        void Describe(platform::Schema& schema);

        std::string Translation;
    };

    void Describe(platform::Schema& schema);

    // A missing word is logged.
    std::optional<std::string> GetTranslation(std::string_view tag) const;

    std::vector<Word> Words;
};

struct LanguageClass {
    void Describe(platform::Schema& schema);

    std::string Name;
    std::string AbbreviationName;
    LanguageType Type = LanguageType::English;
    platform::Record<Language> Database;
};

// The languages and the list of their words.
struct StringTable {
    // Loaded on first use.
    static StringTable& Instance();

    void Describe(platform::Schema& schema);
    void AddWordEntity(LanguageTools::WordEntity word) { WordEntity.push_back(std::move(word)); }

    std::vector<LanguageClass> MyLanguage;
    std::vector<LanguageTools::WordEntity> WordEntity;
};

// Gives a scene the string table.
class LanguageSystem final : public platform::Component {
public:
    StringTable* MyStringTable = nullptr;

private:
    void Start() override { MyStringTable = &StringTable::Instance(); }
};

}  // namespace LanguageTools

}  // namespace zarvo
