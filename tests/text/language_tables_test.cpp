/*
 * Looks up every word tag in every language, then checks that an unknown tag gives no translation
 * and leaves a log line.
 */
#include "text/language_tables.h"
#include "support/world_test.h"

namespace zarvo {
namespace {

using LanguageTablesTest = WorldTest;

TEST_F(LanguageTablesTest, EveryLanguageHasEveryWordAndAMissingOneIsLogged) {
    const auto& table = LanguageTools::StringTable::Instance();
    ASSERT_FALSE(table.MyLanguage.empty());
    for (const auto& language : table.MyLanguage) {
        for (const auto& word : table.WordEntity)
            EXPECT_TRUE(language.Database->GetTranslation(word.WordTag));
    }
    EXPECT_FALSE(table.MyLanguage[0].Database->GetTranslation("nonsense"));
    // ElementsAre matches the whole log, so this also proves that the lookups in the loop logged
    // nothing.
    EXPECT_THAT(log, testing::ElementsAre("In languege not find word - nonsense"));
}

}  // namespace

}  // namespace zarvo
