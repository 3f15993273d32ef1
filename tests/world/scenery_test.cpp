/*
 * Rides through three cities and, at four distances in each, takes two screenshots of the same
 * moment, one with the HiddenBelow components enabled and one with them disabled. The pixels must
 * be identical. No step is taken between the shots, so nothing but the toggle can change the
 * picture, and the components are enabled again before the ride goes on.
 */
#include "platform/app.h"
#include "platform/content/schema.h"
#include "platform/render/bitmap.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "shell/game_controller.h"
#include "shell/scenes/scene.h"
#include "support/game_test.h"
#include "world/scenery/background_layer.h"

namespace {

using namespace zarvo;

// On a tall screen, which shows the most of every layer.
class SceneryTest : public GameTest {
protected:
    SceneryTest() : GameTest(1024, 768) {}

    static void SetFeetHidden(bool isHidden) {
        for (const auto& layer : platform::World::Current().Root().GetAllInChildren<HiddenBelow>()) {
            layer->SetEnabled(isHidden);
        }
    }
};

TEST_F(SceneryTest, TheFeetLeftUndrawnAreThoseThatNearerLayersCover) {
    Boot("store TUV-story_main-story 999.0\ninclude shared/knows-balance.play");
    Play("until tappable NormalButton");
    for (const Environments city : {Environments::Raamsar, Environments::Isfahan, Environments::Japan}) {
        SCOPED_TRACE(static_cast<int>(city));
        Scene::LoadGameplay(city, GameplayTypes::Normal);
        Play("tap PlainStartButton\nuntil shown Controls");
        HeroController& hero = *Gameplay::CurrentHero();
        // A crash would end the ride before it reached the last distance, 104.
        platform::Schema::Fill(hero, platform::Value::Parse("isInvincibleCheat: true", "test"), {});
        // With none of these components in a city, the two shots would match whatever the code
        // did.
        ASSERT_FALSE(platform::World::Current().Root().GetAllInChildren<HiddenBelow>().empty());

        // The layers' tiles are up to 36 m wide, and they slide past one another.
        for (const float x : {20.f, 43.f, 71.f, 104.f}) {
            while (hero.X() < x) player.Step();
            const platform::Bitmap cut = player.GetApp().Screenshot();
            SetFeetHidden(false);
            const platform::Bitmap whole = player.GetApp().Screenshot();
            SetFeetHidden(true);
            ASSERT_TRUE(cut.pixels == whole.pixels) << "at " << x;
        }
    }
}

}  // namespace
