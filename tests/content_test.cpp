#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

#include "platform/content/blueprint.h"
#include "platform/core/unicode.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "support/world_test.h"

namespace {

using platform::Blueprint;
using platform::Content;

// Builds every file of the game's content, hidden, so that nothing starts to play.
class ShippedContent : public WorldTest {
protected:
    template <class Check>
    void CheckAll(std::string_view folder, Check check) {
        for (const std::string& name : Content::List(folder)) {
            try {
                check(name);
            } catch (const std::exception& error) {
                ADD_FAILURE() << name << ": " << error.what();
            }
            world.DestroyScenes();
        }
    }

    static void FinishHidden(platform::Node& node) {
        node.Hide();
        node.Finish();
    }
};

// Controls that are heard through what they work rather than by a sound of their own, by the end of their
// path.
struct HeardOtherwise {
    const char* path;
    const char* reason;
};
const HeardOtherwise kHeardOtherwise[] = {
    {"HUD/Controls/TouchPad", "its swipes steer the bike, which swishes from lane to lane"},
    {"HUD/Controls/(BrakeButton|HornButton|WheelieButton)", "held, the bike brakes, hoots or revs"},
    {"/RideButton", "the ride's thumb buttons are made of it"},
    {"Phone/Frame/(Keys/Key.+|ResetButton|BackSpaceButton)|/PhoneKey", "the phone dials each key's tone"},
    {"Controls/Buttons/(LeftButton|RightButton)", "held, the figure walks, and its steps are heard"},
    {"HiddenSection/Digit[1-3]", "the toolbox's secret knock on the title, which a sound would give away"},
};

// Whether the control plays a clip of its own when worked, or is one that nobody expects to hear.
bool MakesItsOwnSound(const platform::PointerHandler& handler) {
    if (const auto* button = dynamic_cast<const platform::Button*>(&handler)) return bool(button->Sound());
    if (const auto* slider = dynamic_cast<const platform::Slider*>(&handler))
        return slider->Sound() || !slider->IsInteractable();  // a progress bar is not worked
    if (const auto* field = dynamic_cast<const platform::InputField*>(&handler)) return bool(field->Sound());
    // Scrolling a list, or a touch that only keeps others from what lies beneath, is heard as nothing.
    return dynamic_cast<const platform::ScrollView*>(&handler) ||
           dynamic_cast<const platform::TapBlocker*>(&handler);
}

void ExpectEveryControlSounds(const std::string& file, const platform::Node& node) {
    for (const auto& component : node.Components()) {
        const auto* handler = dynamic_cast<const platform::PointerHandler*>(component.get());
        if (!handler || !handler->IsEnabled() || MakesItsOwnSound(*handler)) continue;
        const std::string path = node.Path();
        const bool isExempt = std::ranges::any_of(kHeardOtherwise, [&](const HeardOtherwise& exemption) {
            return std::regex_search(path, std::regex(std::string(exemption.path) + "$"));
        });
        EXPECT_TRUE(isExempt) << file << ": " << path << " is worked without a sound";
    }
    for (const auto& child : node.Children()) ExpectEveryControlSounds(file, *child);
}

TEST_F(ShippedContent, EverySceneBuilds) {
    CheckAll("scenes",
             [this](const auto& name) { FinishHidden(Blueprint::OfScene(name).Build(world.Root())); });
}

TEST_F(ShippedContent, EveryTemplateBuilds) {
    CheckAll("templates", [this](const auto& name) {
        FinishHidden(Blueprint::OfTemplate(name).Build(world.MainScene(), true));
    });
}

// A control may make its sound through its handler only where listed above, so that a new one cannot be mute.
TEST_F(ShippedContent, EveryControlMakesASound) {
    CheckAll("scenes", [this](const auto& name) {
        FinishHidden(Blueprint::OfScene(name).Build(world.Root()));
        ExpectEveryControlSounds("scenes/" + name, world.Root());
    });
    CheckAll("templates", [this](const auto& name) {
        FinishHidden(Blueprint::OfTemplate(name).Build(world.MainScene(), true));
        ExpectEveryControlSounds("templates/" + name, world.Root());
    });
}

TEST_F(ShippedContent, EveryRecordAndMachineParses) {
    for (const char* folder : {"records", "animations"}) {
        CheckAll(folder, [folder](const auto& name) { Content::Load(folder, name); });
    }
}

// Persian is typed with Persian letters and left for the game to join: an Arabic kaf or yeh, an Arabic-Indic
// digit drawn unlike its Persian twin (4, 5, 6), or a letter already in a joined form shows as the wrong
// glyph, or breaks the joining of the words around it.
TEST(ShippedText, IsTypedInPersianLetters) {
    const auto isForeign = [](char16_t c) {
        return c == u'\u0643' || c == u'\u064A' || c == u'\u0649' || (c >= u'\u0664' && c <= u'\u0666') ||
               (c >= u'\uFB50' && c <= u'\uFDFF') || (c >= u'\uFE70' && c <= u'\uFEFF');
    };
    const std::filesystem::path folder = platform::DefaultContentFolder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".yaml" && extension != ".svg" && extension != ".txt") continue;
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            EXPECT_FALSE(std::ranges::any_of(platform::ToUtf16(line), isForeign))
                << entry.path().lexically_relative(folder).string() << ":" << number << ": " << line;
        }
    }
}

// A line's letters without the short vowels, spaces and punctuation that the sources of voices add or leave
// out.
std::u16string Bare(std::string_view line) {
    std::u16string bare;
    const std::u16string text = platform::ToUtf16(line);
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\\' && i + 1 < text.size() && text[i + 1] == u'n') {
            ++i;
        } else if (!(c >= u'\u064B' && c <= u'\u0652') && c != u'\u0670' && c != u'\u200C' &&
                   std::u16string_view(u" !?.,:;()\"'-\u061F\u060C\u061B\u2026\u00AB\u00BB").find(c) ==
                       std::u16string_view::npos) {
            bare += c;
        }
    }
    return bare;
}

// What each voice clip says, by its name: the second line `start: ...` under [courier] is
// voice/courier/start_2.
std::map<std::string, std::string> VoicedLines() {
    std::map<std::string, std::string> said;
    std::map<std::string, int> counts;
    const std::filesystem::path folder =
        std::filesystem::path(platform::DefaultContentFolder()) / "sources/voices";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt" || entry.path().stem() == "presets") continue;
        std::ifstream file(entry.path());
        std::vector<std::string> speakers;
        std::vector<std::string> lastNames;
        for (std::string line; std::getline(file, line);) {
            line = line.substr(0, line.find('#'));
            if (line.find_first_not_of(' ') == std::string::npos) continue;
            if (line.front() == '[') {
                std::istringstream names(line.substr(1, line.find(']') - 1));
                speakers.assign(std::istream_iterator<std::string>(names), {});
            } else if (line.front() == ' ') {
                for (const std::string& name : lastNames) said[name] += line;
            } else if (const size_t colon = line.find(':'); colon != std::string::npos) {
                lastNames.clear();
                for (const std::string& speaker : speakers) {
                    const std::string key = "voice/" + speaker + "/" + line.substr(0, colon);
                    lastNames.push_back(key + "_" + std::to_string(++counts[key]));
                    said[lastNames.back()] = line.substr(colon + 1);
                }
            }
        }
    }
    return said;
}

// A conversation's line is heard as it is written: a line reworded and not voiced again says something else.
TEST(ShippedText, VoicedLinesSayWhatIsWritten) {
    const std::map<std::string, std::string> said = VoicedLines();
    const std::regex textLine(R"re(^\s*- text: "(.*)"\s*$)re");
    const std::regex voiceLine(R"(^\s*voice: (\S+)\s*$)");
    const std::filesystem::path folder =
        std::filesystem::path(platform::DefaultContentFolder()) / "templates";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".yaml") continue;
        std::ifstream file(entry.path());
        std::string written;
        for (std::string line; std::getline(file, line);) {
            std::smatch match;
            if (std::regex_match(line, match, textLine)) {
                written = match[1];
                continue;
            }
            if (!written.empty() && std::regex_match(line, match, voiceLine)) {
                const auto voiced = said.find(match[1]);
                ASSERT_NE(voiced, said.end()) << entry.path().filename() << ": " << match[1];
                // A word spelt in phonemes is not written as it is said.
                if (voiced->second.find("[[") == std::string::npos) {
                    EXPECT_EQ(platform::ToUtf8(Bare(written)), platform::ToUtf8(Bare(voiced->second)))
                        << entry.path().filename().string() << ", " << match[1].str();
                    ++checked;
                }
            }
            written.clear();
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
