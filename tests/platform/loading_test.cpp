/*
 * Checks how YAML content becomes nodes: templates with parameters and overrides, references
 * within an instance, and errors that point to their line. The fixture provides the templates
 * before each test, and the tests open scenes that use them or that hold one fault at a time.
 */
#include "platform/content/template.h"
#include "support/probe.h"
#include "support/world_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Loading : public WorldTest {
protected:
    Loading() {
        Content::Provide("templates", "pair", R"(
params: {count: 1, who: nobody}
name: Pair
Probe: {number: $count, word: 'hello ${who}', other: Inner}
children: [{name: Inner, Probe: {number: 7, calls: Probe.Note(inner)}}])");
        Content::Provide("templates", "loop", "template: loop");
    }
};

TEST_F(Loading, AnInstanceChangesOnlyWhatItNamesAndPointsIntoItself) {
    Open(R"(
- {name: Plain, template: pair}
- name: Changed
  template: pair
  with: {who: Sara}
  Probe: {number: 3, calls: [Plain/Inner/Probe.Note(far), Added/Node.Hide]}
  override: {Inner: {Probe: {word: changed}, children: [{name: Added}]}})");
    // The instance's own fields win, its parameter fills the word, and the override reaches into
    // Inner, whose number stays 7 because nothing names it.
    Probe& changed = At<Probe>("Changed");
    EXPECT_EQ(changed.number, 3);
    EXPECT_EQ(changed.word, "hello Sara");
    EXPECT_EQ(changed.other->word, "changed");
    EXPECT_EQ(changed.other->number, 7);
    // Plain comes from the same template and must not see the override.
    EXPECT_EQ(At<Probe>("Plain").other->word, "");
    EXPECT_EQ(Template("pair").Instantiate<Probe>().word, "hello nobody");

    // One path leads to another instance's Inner, the other to the node that the override added.
    changed.calls();
    EXPECT_THAT(Probe::Take(), ElementsAre("Inner far"));
    EXPECT_FALSE(NodeAt("Added").IsShown());
}

TEST_F(Loading, AFaultNamesItsFileLineAndCulpritAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> faults[] = {
        {"Probe: {nmber: 1}", "Probe has no field 'nmber'"},
        {"Probe: {number: many}", "'many' is not a whole number"},
        {"Prob: {}", "unknown component 'Prob'"},
        {"Probe: {other: Nobody}", "there is no node 'Nobody'"},
        {"Probe: {calls: Probe.Sing}", "Probe has no action 'Sing'"},
        {"Probe: {calls: Probe.Note}", "the action 'Note' takes an argument"},
        {"Probe: {word: {record: gone}}", "there is no 'gone' in records"},
        {"template: gone", "there is no 'gone' in templates"},
        {"position: [1]", "expected [x, y] or [x, y, z]"},
        {"name: Again", "'name' is given twice"},
        {"tag: a: b", "illegal map value"},
    };
    for (const auto& [line, problem] : faults) {
        EXPECT_THAT([&] { Open("- name: Faulty\n  " + line); },
                    ThrowsMessage<ContentError>(HasSubstr(".yaml:2: " + problem)));
        EXPECT_FALSE(world.Root().Find("Faulty"));
    }
    // The template names itself, so unchecked it would expand without end.
    EXPECT_THAT([] { Template("loop").Instantiate(); },
                ThrowsMessage<ContentError>(HasSubstr("contains itself")));
}

}  // namespace
}  // namespace platform
