/*
 * Describes the string table and the word lists of its languages to the content loader, and looks
 * up translations by tag. The table is loaded on first use and then shared, so words added to it
 * are seen by later callers.
 */
#include "text/language_tables.h"

#include <algorithm>

#include "platform/core/log.h"

namespace zarvo {

namespace LanguageTools {

REGISTER_COMPONENT(LanguageSystem);

void WordEntity::Describe(platform::Schema& schema) {
    schema.Field("WordTag", WordTag);
    schema.Field("Category", Category);
}

void Language::Word::Describe(platform::Schema& schema) {
    WordEntity::Describe(schema);
    schema.Field("Translation", Translation);
}

void Language::Describe(platform::Schema& schema) {
    schema.Field("Words", Words);
}

std::optional<std::string> Language::GetTranslation(std::string_view tag) const {
    // The search is linear, so of two words with the same tag the first wins; an empty translation
    // still counts as found.
    const auto found = std::ranges::find(Words, tag, &Word::WordTag);
    if (found != Words.end()) return found->Translation;
    platform::Log("In languege not find word - {}", tag);
    return std::nullopt;
}

void LanguageClass::Describe(platform::Schema& schema) {
    schema.Field("Name", Name);
    schema.Field("AbbreviationName", AbbreviationName);
    schema.Field("Type", Type);
    schema.Field("Database", Database);
}

void StringTable::Describe(platform::Schema& schema) {
    schema.Field("MyLanguage", MyLanguage);
    schema.Field("WordEntity", WordEntity);
}

StringTable& StringTable::Instance() {
    auto& table = platform::PerGame<std::optional<StringTable>>();
    // Filled only while empty, as loading again would drop words added through AddWordEntity().
    if (!table) table = *platform::Record<StringTable>("LanguageSystem/StringTable");
    return *table;
}

}  // namespace LanguageTools

}  // namespace zarvo
