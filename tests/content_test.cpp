#include "platform/content/blueprint.h"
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

TEST_F(ShippedContent, EverySceneBuilds) {
    CheckAll("scenes",
             [this](const auto& name) { FinishHidden(Blueprint::OfScene(name).Build(world.Root())); });
}

TEST_F(ShippedContent, EveryTemplateBuilds) {
    CheckAll("templates", [this](const auto& name) {
        FinishHidden(Blueprint::OfTemplate(name).Build(world.MainScene(), true));
    });
}

TEST_F(ShippedContent, EveryRecordAndMachineParses) {
    for (const char* folder : {"records", "animations"}) {
        CheckAll(folder, [folder](const auto& name) { Content::Load(folder, name); });
    }
}

}  // namespace
