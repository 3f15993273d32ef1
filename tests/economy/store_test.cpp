#include "economy/store/lists/items_panel.h"
#include "economy/store/store_controller.h"
#include "shell/scenes/scene.h"
#include "support/economy_test.h"

namespace zarvo {
namespace {

using StoreTest = EconomyTest;

std::vector<int> DisplayOrder(const std::vector<int>& orderIndexes) {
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

TEST(ItemsPanelTest, ListsEveryItemOnceWhateverPlacesTheyAskFor) {
    EXPECT_THAT(DisplayOrder({-1, 0, -1}), testing::ElementsAre(1, 0, 2));
    EXPECT_THAT(DisplayOrder({1, 1, -1}), testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(DisplayOrder({7, -1, 0}), testing::ElementsAre(2, 0, 1));
}

TEST_F(StoreTest, OpensAtAWantedItemOnlyOnce) {
    Boot();
    Play("until tappable NormalButton");
    StoreController::OpenAt(StoreCategories::Shirts, 6);
    Play("until scene 2-Clothes\nuntil tappable \"Slot 6\" within 3\ntap ExitButton\nuntil tappable StartButton");
    Scene::Load(Scenes::Store);
    Play("until scene 1-Bikes\nuntil tappable BikesButton within 3");
}

TEST_F(StoreTest, QuickChangesOfCategoryLeaveOneSection) {
    Boot();
    Play("start 3-BarberShop\nuntil scene Store\nuntil shown Chair");
    StoreController::Instance->CategoryButton_Click(StoreCategories::Shoes);
    StoreController::Instance->CategoryButton_Click(StoreCategories::Horns);
    Play(
        "wait 1\nexpect scene 4-Extra\nexpect not scene 2-Clothes\nexpect not scene 3-BarberShop\nexpect "
        "hidden PreviewButton");
}

}  // namespace
}  // namespace zarvo
