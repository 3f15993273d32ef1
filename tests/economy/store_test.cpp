/*
 * Drives the store as a player would, through scripted steps in Play, and checks what the scene
 * tree, the player's data and the stored values then say. A test that needs the running game calls
 * Boot first, or boots through an included script, and waits for a button to become tappable
 * before it touches the store, since the scene loads over several frames. Some tests enter through
 * StoreController::OpenAt or Scene::Load, while the smaller widgets are spawned alone from a
 * template. Expected values are mostly read from StoreDB, so they follow the catalogue when it
 * changes.
 */
#include <optional>

#include "economy/coins/price_text.h"
#include "economy/store/lists/brief_item_slot.h"
#include "economy/store/lists/items_panel.h"
#include "economy/store/lists/store_slot.h"
#include "economy/store/sections/dressing_sections.h"
#include "economy/store/sections/store_section_base.h"
#include "economy/store/sections/sub_section.h"
#include "economy/store/store_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "shell/helpers/strings.h"
#include "shell/scenes/scene.h"
#include "support/economy_test.h"

namespace zarvo {
namespace {

using StoreTest = EconomyTest;

// Turns a list of wanted places into the order in which ItemsPanel would show the items, given as
// store indexes. An item's store index is its position in the argument, so {-1, 0, -1} makes items
// 0, 1 and 2, of which only item 1 asks for a place.
std::vector<int> DisplayOrder(const std::vector<int>& orderIndexes) {
    // Sized once and never grown, because the pointers collected below point into this vector and
    // would dangle if it reallocated.
    std::vector<StoreItemStruct> items(orderIndexes.size());
    StoreDB::Items pointers;
    for (int i = 0; i < std::ssize(items); ++i) {
        items[i].orderIndex = orderIndexes[i];
        items[i].SetCategoryAndIndex(StoreCategories::Hairs, i);
        pointers.push_back(&items[i]);
    }
    std::vector<int> order;
    for (const StoreItemStruct* item : ItemsPanel::InDisplayOrder(pointers))
        order.push_back(item->StoreIndex());
    return order;
}

// In these cases items with a place of 0 or more come first in ascending order, ties keep their
// store order, and -1 goes last. For {7, -1, 0} that gives item 2 (place 0), item 0 (place 7),
// then item 1. Place 7 lies beyond the three items and must not leave a gap or lose the item.
TEST(ItemsPanelTest, ListsEveryItemOnceWhateverPlacesTheyAskFor) {
    EXPECT_THAT(DisplayOrder({-1, 0, -1}), testing::ElementsAre(1, 0, 2));
    EXPECT_THAT(DisplayOrder({1, 1, -1}), testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(DisplayOrder({7, -1, 0}), testing::ElementsAre(2, 0, 1));
}

TEST_F(StoreTest, AnOfferTakesEachCategoryInTurnAndOnlyWhatThePlayerLacks) {
    Boot();
    StoreDB& store = *StoreDB::Instance;
    std::vector<StoreCategories> offered;
    // Eight calls are one more than the seven categories expected below, so the last one shows the
    // turn starting over at Shirts. GetItemForOffer moves the turn on, which is why
    // CategoryOffered and ItemOffered are read after it.
    for (int i = 0; i < 8; ++i) {
        const StoreItemStruct* item = store.GetItemForOffer();
        ASSERT_TRUE(item);
        offered.push_back(store.CategoryOffered());
        EXPECT_EQ(item->StoreIndex(), store.ItemOffered());
        EXPECT_FALSE(Me().HasItem(store.CategoryOffered(), item->StoreIndex()));
    }
    using enum StoreCategories;
    EXPECT_THAT(offered, testing::ElementsAre(Shirts, Shoes, Pants, Horns, Hairs, Mustaches, Bikes, Shirts));
}

// The item wanted through OpenAt must be used up by the visit it opens. The second visit loads the
// scene with no request, so it has to start at the bikes and not at the shirts again.
TEST_F(StoreTest, OpensAtAWantedItemOnlyOnce) {
    Boot();
    Play("until tappable NormalButton");
    StoreController::OpenAt(StoreCategories::Shirts, 6);
    Play(
        "until scene 2-Clothes\nuntil tappable \"Slot 6\" within 3\ntap ExitButton\nuntil tappable "
        "StartButton");
    Scene::Load(Scenes::Store);
    Play("until scene 1-Bikes\nuntil tappable BikesButton within 3");
}

// The list has a row for every item of the longest category, however the catalogue grows.
TEST_F(StoreTest, EachListShowsItsLastItem) {
    Boot();
    Play("until tappable NormalButton");
    for (const StoreCategories category : kStoreCategories) {
        if (category == StoreCategories::BikesStory) continue;
        SCOPED_TRACE(platform::NameOf(category));
        const StoreDB::Items items =
            ItemsPanel::InDisplayOrder(StoreDB::Instance->GetArrayOfCategory(category));
        // OpenAt takes a store index, while the rows are named by display place. With wanted
        // places {7, -1, 0} the last row would be "Slot 2" but hold store item 1, so the two
        // numbers must not be swapped.
        StoreController::OpenAt(category, items.back()->StoreIndex());
        // The garage shows its bike until its list is asked for.
        if (category == StoreCategories::Bikes) Play("until tappable BikesButton within 5\ntap BikesButton");
        const std::string last = "Slot " + std::to_string(items.size() - 1);
        Play("until tappable \"" + last + "\" within 5");
        EXPECT_EQ(NodeAt(last + "/Title").Require<platform::Text>().GetText(), items.back()->name.Shaped());
        // at the list's foot, with no bare wall scrolled into view below it
        const platform::Node& list = NodeAt("ItemsPanel/Content");
        // How much taller the list is than its window. A list of 1000 in a view of 600 must be
        // scrolled to y = 400 to show its foot; a list shorter than the view gives a negative
        // number, and max keeps it at 0.
        const float overhang = list.Require<platform::Box>().Height() -
                               NodeAt("ItemsPanel/View").Require<platform::Box>().Height();
        EXPECT_FLOAT_EQ(list.LocalPosition().y, std::max(0.f, overhang));
        // with the little note that goes with it, if it has one
        const std::string note(Trim(items.back()->extraDescription));
        EXPECT_EQ(NodeAt(last + "/Tag").IsShown(), !note.empty());
        if (!note.empty()) {
            EXPECT_EQ(NodeAt(last + "/Tag/Words").Require<platform::Text>().GetText(), note);
        }
    }
}

// The camera's local height tells the two views apart: 1.45 takes in the whole shop or courier,
// 0.45 is the shoe rack. The waits of two seconds let the camera finish moving before it is
// measured.
TEST_F(
    StoreTest,
    TheClothesShopLooksAroundThenAtTheRackOfTheChosenCategoryAtTheCourierOnlyWhilePreviewedAndBackAtTheShop) {
    Boot();
    Play("until tappable NormalButton");
    StoreController::OpenAt(StoreCategories::Shoes, 0);
    Play("until scene 2-Clothes\nuntil tappable PreviewButton within 3\nwait 2");
    const auto sections = platform::World::Current().Root().GetAllInChildren<ClothesSection>();
    ASSERT_EQ(sections.size(), 1u);
    const platform::Node& camera = *sections.front()->GetNode().Find("Camera");
    EXPECT_NEAR(camera.LocalPosition().y, 0.45, 0.01);

    // Held, the preview button shows the whole courier; let go, the rack again.
    Play("press PreviewButton\nwait 2");
    EXPECT_NEAR(camera.LocalPosition().y, 1.45, 0.01);
    Play("release\nwait 2");
    EXPECT_NEAR(camera.LocalPosition().y, 0.45, 0.01);

    // Back from the list, it looks at the whole shop again.
    Play("tap BackButton\nwait 2\nexpect not tappable PreviewButton");
    EXPECT_NEAR(camera.LocalPosition().y, 1.45, 0.01);
}

TEST_F(StoreTest, TheBikeOnShowWearsItsChosenPaint) {
    // Both values are stored before the game starts, so the player arrives with paint 1 bought and
    // chosen on bike 0. Hence paint 1 shows no price tag below while paint 2 still does.
    Boot("store TUV-bikcol0 2\nstore TUV-selectedBikeColors0 1");
    Play("until tappable NormalButton");
    Scene::Load(Scenes::Store);
    Play("until scene 1-Bikes\nuntil tappable BikesButton within 3");
    // Each tin is priced; its price tag hangs on it until it is bought, and never on one that is free.
    ASSERT_EQ(StoreDB::Instance->Bikes()[0].colors[0].price, 0);
    for (int paint = 1; paint < 3; ++paint) {
        const std::string tin = "Paint" + std::to_string(paint);
        const ColorStruct& colour = StoreDB::Instance->Bikes()[0].colors[paint];
        EXPECT_EQ(NodeAt(tin + "/Price").Require<platform::Text>().GetText(), PriceText(colour.price));
        EXPECT_EQ(NodeAt(tin + "/Title").Require<platform::Text>().GetText(), colour.name.Shaped());
    }
    Play("expect hidden Paint0/PriceTag\nexpect hidden Paint1/PriceTag\nexpect shown Paint2/PriceTag");
    int painted = 0;
    // Searches the whole scene for a sprite in exactly the colour of paint 1. Nodes without a
    // sprite yield null and add 0; how many parts are painted is left open, so one match is
    // enough.
    platform::World::Current().Root().ForEach([&](platform::Node& node) {
        const auto* sprite = node.Get<platform::Sprite>();
        painted += sprite && sprite->GetColor() == StoreDB::Instance->Bikes()[0].colors[1].color;
    });
    EXPECT_GT(painted, 0);

    // A bike with fewer paints shows only its own tins.
    ASSERT_EQ(StoreDB::Instance->Bikes()[0].colors.size(), 5u);
    ASSERT_EQ(StoreDB::Instance->Bikes()[1].colors.size(), 4u);
    Play("expect shown Paint4");
    // The choice is made on the player and not by a tap, so the tins have to follow the player's
    // selection by themselves.
    Me().ItemSelected(StoreCategories::Bikes, 1);
    Play("wait 0.5\nexpect shown Paint3\nexpect hidden Paint4");
}

TEST_F(StoreTest, TheBlackboardMeasuresTheBikeOnShowAgainstTheBestInEachRespect) {
    Boot();
    Play("until tappable NormalButton");
    Scene::Load(Scenes::Store);
    Play("until scene 1-Bikes\nuntil tappable BikesButton within 3");
    const auto& bikes = StoreDB::Instance->Bikes();
    // Pairs a bar's node name with the BikeInfo field it shows, as a pointer to member, so one
    // loop can check all five.
    const std::pair<const char*, float BikeInfo::*> bars[] = {{"Speed", &BikeInfo::speed},
                                                              {"Pickup", &BikeInfo::acceleration},
                                                              {"Brakes", &BikeInfo::brakePower},
                                                              {"Build", &BikeInfo::technical},
                                                              {"Thirst", &BikeInfo::consumeRate}};
    for (const auto& [name, stat] : bars) {
        SCOPED_TRACE(name);
        float best = 0;
        for (const BikeItemSrtuct& bike : bikes) best = std::max(best, bike.bikeInfo.*stat);
        const auto& bar = NodeAt(std::string("InfoBoard/") + name + "/Bar").Require<platform::Slider>();
        // Scales the value to 0..1 whatever range the slider has: a value of 6 between 2 and 10 is
        // half filled. If the best bike has speed 80 and the one on show 60, the bar should be
        // 0.75 full.
        const float shown = (bar.GetValue() - bar.Min()) / (bar.Max() - bar.Min());  // the part filled
        EXPECT_NEAR(shown, bikes[0].bikeInfo.*stat / best, 0.03);
    }
}

TEST_F(StoreTest, TheBarbersChairHoldsTheCourierWithTheMustacheHeWears) {
    Boot();
    Me().ItemSelected(StoreCategories::Mustaches, 1);
    Play("start 3-BarberShop\nuntil scene Store\nuntil shown Chair\nwait 0.5");
    const platform::Picture pencil = platform::Picture::Find("clothes/mustache_pencil/mustache");
    int worn = 0;
    // Hidden sprites are left out, including those under a hidden parent, so a spare mustache kept
    // in the tree doesn't count. Exactly one match also rules out a mustache drawn twice.
    platform::World::Current().Root().ForEach([&](platform::Node& node) {
        const auto* sprite = node.Get<platform::Sprite>();
        worn += sprite && node.IsShownInTree() && sprite->GetPicture() == pencil;
    });
    EXPECT_EQ(worn, 1);
}

TEST_F(StoreTest, QuickChangesOfCategoryLeaveOneSection) {
    Boot();
    Play("start 3-BarberShop\nuntil scene Store\nuntil shown Chair");
    // The second click comes with no game step after the first, so the shoes' section is still on
    // its way when the horns are asked for. Only the horns' section may remain, and the loading
    // sign must be gone.
    StoreController::Instance->CategoryButton_Click(StoreCategories::Shoes);
    StoreController::Instance->CategoryButton_Click(StoreCategories::Horns);
    Play(
        "wait 1\nexpect scene 4-Extra\nexpect not scene 2-Clothes\nexpect not scene 3-BarberShop\nexpect "
        "hidden PreviewButton");
    EXPECT_EQ(platform::World::Current().Root().GetAllInChildren<StoreSectionBase>().size(), 1u);
    Play("expect hidden SectionLoading");
}

// Follows three purchases, a paint, a shirt and a horn, from the shop to the ride. The 5000 coins
// are stored before the start so that the player can afford them.
TEST_F(StoreTest, WhatIsBoughtGoesOnTheRoad) {
    Play(R"(store TUV-_coins 5000
            include shared/main-menu.play
            tap StoreButton
            tap Paint2
            until shown Paint2/Tick within 1
            expect hidden Paint0/Tick
            tap ShirtsButton
            tap "Slot 1"
            wait 0.1
            expect hidden Courier/Scarf)");
    // Dressed, the courier admires himself in a burst of glitter.
    EXPECT_EQ(NodeAt("Courier").Require<platform::Animator>().CurrentClip(), "admire");
    EXPECT_EQ(NodeAt("Glitter").Require<platform::Animator>().CurrentClip(), "burst");
    // Tapping a shirt already owned only changes which one is in use, and the stored index
    // follows. Slot 1 is tapped again at the end because the ride is later checked for that shirt.
    Play(R"(tap "Slot 0"
            expect stored TUV-selectedItemOnCat2 == 0
            expect shown "Slot 0/InUse"
            expect hidden "Slot 1/InUse"
            expect hidden "Slot 1/ComingSoon"
            tap "Slot 1"
            expect stored TUV-selectedItemOnCat2 == 1
            expect hidden "Slot 0/InUse"
            expect shown "Slot 1/InUse"
            tap BackButton
            drag ShoesButton 0 400 0.5
            tap HornsButton
            tap "Slot 1"
            tap ExitButton
            tap StartButton
            tap PlainStartButton
            until tappable PauseButton)");
    // Fetched only once PauseButton can be tapped, when the ride has its hero. The search stays
    // within the hero's own nodes, so nothing else in the scene can satisfy the counts.
    platform::Node& hero = Gameplay::CurrentHero()->GetNode();
    int painted = 0, torsos = 0;
    hero.ForEach([&](platform::Node& node) {
        const auto* sprite = node.Get<platform::Sprite>();
        if (!sprite) return;
        painted += sprite->GetColor() == StoreDB::Instance->Bikes()[0].colors[2].color;
        torsos += sprite->GetPicture() == platform::Picture::Find("clothes/shirt_football/torso");
    });
    EXPECT_GT(painted, 0);
    EXPECT_EQ(torsos, 1);
    EXPECT_EQ(hero.Find("HornSound")->Require<platform::AudioSource>().Clip(),
              platform::AudioClip::Find("sfx/horn_2"));
}

TEST_F(StoreTest, ABriefSlotShowsTheItemsNameAndPictureAndNamesItWhenTapped) {
    Boot();
    auto& slot = Spawn<BriefItemSlot>("economy/brief_item_slot");
    slot.Activate({StoreCategories::Shoes, 3});
    const StoreItemStruct& shoes = StoreDB::Instance->GetItemOfCategory(StoreCategories::Shoes, 3);
    EXPECT_EQ(NodeAt("BriefItemSlot/Title").Require<platform::Text>().GetText(), shoes.name.Shaped());
    EXPECT_EQ(NodeAt("BriefItemSlot/Picture").Require<platform::Image>().GetPicture(), shoes.sprite);

    // Starts empty, and an empty optional equals no value, so the comparison fails if the tap
    // never reaches the subscriber.
    std::optional<StoreItemRefrence> tapped;
    slot.OnClick.Subscribe(&slot, [&](StoreCategories category, int index) { tapped = {category, index}; });
    Play("tap BriefItemSlot");
    EXPECT_EQ(tapped, (StoreItemRefrence{StoreCategories::Shoes, 3}));
}

TEST_F(StoreTest, ASlotMarksHowItsItemStandsWithThePlayer) {
    Boot();
    auto& slot = Spawn<StoreSlot>("store/item_slot");
    // Each state goes with the marks it should show, written in the order in which the loop below
    // asks for them. Not being available outranks being selected; InUse replaces TickBox;
    // Instalments accompanies isMorgage, and PaymentDue joins it only while the item isn't
    // unlocked.
    const std::pair<SlotState, const char*> cases[] = {
        {{.isNotAvailable = true}, "ComingSoon"},
        {{.isSelected = true, .isNotAvailable = true}, "ComingSoon"},
        {{}, "ForSale TickBox"},
        {{.isMorgage = true}, "PaymentDue TickBox Instalments"},
        {{.isUnlocked = true}, "TickBox"},
        {{.isUnlocked = true, .isSelected = true}, "InUse"},
        {{.isUnlocked = true, .isSelected = true, .isMorgage = true}, "InUse Instalments"},
    };
    for (const auto& [state, marks] : cases) {
        slot.SetState(state, {});
        std::string shown;
        for (const char* mark : {"ComingSoon", "ForSale", "PaymentDue", "TickBox", "InUse", "Instalments"}) {
            // Joins the visible marks with single spaces, so ForSale followed by TickBox becomes
            // "ForSale TickBox". The whole string is compared, which catches a mark too many as
            // well as one missing.
            if (slot.GetNode().Find(mark)->IsShown()) shown += (shown.empty() ? "" : " ") + std::string(mark);
        }
        // On failure the four flags are printed as digits: a selected item that is not available
        // reads 0101.
        EXPECT_EQ(shown, marks) << state.isUnlocked << state.isSelected << state.isMorgage
                                << state.isNotAvailable;
    }
}

TEST_F(StoreTest, ASubSectionIsWorkedByButtons) {
    Boot();
    // Pick runs two actions from its list, Done with the word red and then Deactivate. Cancel is
    // set 200 aside, as both buttons would otherwise lie on the same spot.
    platform::Content::Provide("templates", "page", R"(
name: Page
SubSection: {}
children:
  - {name: Pick, Box: {}, Button: {onClick: [SubSection.Done(red), SubSection.Deactivate]}}
  - {name: Cancel, position: [200, 0], Box: {}, Button: {onClick: SubSection.Canceled}}
)");
    auto& page = Spawn<SubSection>("page");
    std::string heard;
    page.OnDone.Subscribe(&page, [&](const std::string& info) { heard += info; });
    page.OnCanceled.Subscribe(&page, [&] { heard += "no "; });
    // Cancel goes first because Pick closes the page. Cancel leaves it open, so "no " and then
    // "red" are heard, giving "no red".
    Play("tap Page/Cancel\ntap Page/Pick\nexpect hidden Page");
    EXPECT_EQ(heard, "no red");
}

}  // namespace
}  // namespace zarvo
