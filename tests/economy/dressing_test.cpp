/*
 * Puts garments on the courier and then looks at the node tree: where the pieces hang, which ones
 * go when another is worn, and which pictures the portrait takes. The first two tests instantiate
 * a garment template, pass it to HeroDresser::Wear and step the player before looking. The third
 * goes through the user's selected items instead and lets MeAppearance::Initialize work from
 * those.
 */
#include "economy/dressing/hero_dresser.h"
#include "economy/dressing/me_appearance.h"
#include "platform/content/template.h"
#include "platform/ui/image.h"
#include "shell/players/user.h"
#include "support/game_test.h"

namespace {

using namespace zarvo;
using Dressing = GameTest;

TEST_F(Dressing, AGarmentReplacesOnlyTheOneOfItsType) {
    Boot();
    auto& dresser = *platform::Template("courier/rider").Instantiate().Get<HeroDresser>();
    // Returns the piece's transform as a handle that reads as false once the piece is gone, so a
    // caller can keep it and later see whether the garment was replaced.
    const auto wear = [&](const char* name, BodyParts part) {
        auto& clothes = platform::Template(name).Instantiate<Clothes>();
        dresser.Wear(clothes);
        player.Step();
        return clothes.GetBodyPartPieceOfClothing(part)->transform;
    };
    const auto hair = wear("clothes/hair_quiff", BodyParts::Head);
    const auto mustache = wear("clothes/mustache_classic", BodyParts::Head);
    const auto oldSleeve = wear("clothes/shirt_jacket", BodyParts::ArmFront);
    const auto sleeve = wear("clothes/shirt_floral", BodyParts::ArmFront);
    EXPECT_FALSE(oldSleeve);
    EXPECT_EQ(sleeve->Parent()->Parent()->Name(), "kamar");
    // Hair and mustache share the head bone but differ in type, so the second must not push out
    // the first.
    EXPECT_EQ(hair->Parent(), mustache->Parent());

    dresser.TakeOut(ClothesType::Mustache);
    // The second call finds no mustache left to take off and must leave the hair, on the same
    // bone, alone.
    dresser.TakeOut(ClothesType::Mustache);
    player.Step();
    EXPECT_FALSE(mustache);
    EXPECT_TRUE(hair);
}

// Each piece goes on its bone at the size it was cut for, however big the courier is drawn.
TEST_F(Dressing, EveryPieceOfAGarmentGoesOnTheBoneItIsNamedAfter) {
    Boot();
    platform::Node& rider = platform::Template("courier/rider").Instantiate();
    // At a scale of 1 a piece that wrongly made up for the rider's size would go unnoticed.
    rider.SetLocalScale({0.8f, 0.8f});
    auto& dresser = *rider.Get<HeroDresser>();
    auto& pants = platform::Template("clothes/pants_jeans").Instantiate<Clothes>();
    const auto parts = {BodyParts::Buttocks, BodyParts::LegBack, BodyParts::ShankFront};
    // Wear moves the pieces to other parents, so their sizes are noted beforehand.
    std::vector<platform::Vector2> cut;
    for (const BodyParts part : parts)
        cut.push_back(pants.GetBodyPartPieceOfClothing(part)->transform->LocalScale());
    dresser.Wear(pants);
    player.Step();
    for (size_t i = 0; const BodyParts part : parts) {
        const BodyPartStructure* piece = pants.GetBodyPartPieceOfClothing(part);
        ASSERT_TRUE(piece) << static_cast<int>(part);
        EXPECT_EQ(piece->transform->Parent()->Name(), kBoneNames[static_cast<size_t>(part)]);
        EXPECT_EQ(piece->transform->LocalScale(), cut[i++]) << static_cast<int>(part);
    }
    EXPECT_FALSE(pants.GetBodyPartPieceOfClothing(BodyParts::Head));
}

// The courier's portrait in a conversation wears what the player chose, and leaves no garment behind.
TEST_F(Dressing, ThePortraitWearsTheChosenClothes) {
    Boot();
    // Index 1 in these two categories is the football shirt and the pencil mustache looked for
    // below.
    User::CurrentUser->ItemSelected(StoreCategories::Shirts, 1);
    User::CurrentUser->ItemSelected(StoreCategories::Mustaches, 1);
    auto& me = platform::Template("road_story/me").Instantiate<MeAppearance>();
    me.Initialize();
    player.Step();
    const auto picture = [&](const char* name) {
        return me.GetNode().Find(name)->Require<platform::Image>().GetPicture();
    };
    EXPECT_EQ(picture("Shirt"), platform::Picture::Find("clothes/shirt_football/torso"));
    EXPECT_EQ(picture("Mustache"), platform::Picture::Find("clothes/mustache_pencil/mustache"));
    EXPECT_TRUE(platform::World::Current().Root().GetAllInChildren<Clothes>().empty());
}

}  // namespace
