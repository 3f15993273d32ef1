/*
 * Builds small scenes from YAML and compares the resulting screen rectangles, camera extents and
 * text widths with values worked out by hand. Rectangles are measured from the bottom left of a
 * 1280x720 screen unless a test resizes it, and a step is run after a change of screen or
 * visibility so that layouts can follow.
 */
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/box.h"
#include "platform/ui/text.h"
#include "support/world_test.h"

namespace {

using namespace platform;

class LayoutTest : public WorldTest {
protected:
    // Gives the lower left corner and then the size, rounded to whole pixels so that float noise
    // cannot fail a comparison.
    std::string Where(std::string_view path) {
        const Rect area = At<Box>(path).ScreenRect();
        return Format("{} {} {}x{}", RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width),
                      RoundToInt(area.height));
    }
};

TEST_F(LayoutTest, AnchorsAndCamerasFollowTheScreensShape) {
    Open(R"(
- name: Rig
  position: [50, 0]
  Camera: {size: 6, minAspect: 1.6}
  children:
    - name: Canvas
      Canvas: {}
      children:
        - {name: Corner, position: [-20, -10], Box: {anchor: top-right, pivot: top-right, size: [100, 50]}}
        - {name: Bar, Box: {anchor: stretch-bottom, pivot: bottom, size: 40, margin: [10, 0, 30, 0]}})");
    // The top right corner sits at 1280-20, 720-10, and taking off 100x50 gives 1160, 660.
    EXPECT_EQ(Where("Corner"), "1160 660 100x50");
    EXPECT_EQ(Where("Bar"), "10 0 1240x40");
    EXPECT_FLOAT_EQ(Camera::Main()->HalfHeight(), 6);

    Screen::SetSize({640, 480});
    Steps(1);
    // The canvas scales by 640/1280 = 0.5, not by the height's 480/720, so the offsets and sizes
    // halve.
    EXPECT_EQ(Where("Corner"), "580 450 50x25");
    EXPECT_EQ(Where("Bar"), "5 0 620x20");
    // The screen's 1.33 is narrower than minAspect, so the width is held at 6 * 1.6 = 9.6 and the
    // height grows instead.
    EXPECT_NEAR(Camera::Main()->HalfWidth(), 9.6, 1e-4);
    // The point is 4.8 right of the camera at 50: 0.5 + 4.8 / 19.2 = 0.75.
    EXPECT_NEAR(Camera::Main()->WorldToViewport({54.8f, 0, 0}).x, 0.75, 1e-4);
}

TEST_F(LayoutTest, NestedLayoutsRunFromTheRightAndFitWhatIsShown) {
    Open(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: List
      Box: {anchor: top-left, pivot: top-left, size: 400}
      ColumnLayout: {spacing: 10, fit: true}
      children:
        - name: Row
          Box: {size: 50}
          RowLayout: {spacing: 20, padding: 5, fit: true}
          children: [{name: First, Box: {size: 50}}, {name: Second, Box: {size: [120, 50], pivot: left}}]
        - name: Grid
          Box: {anchor: stretch-x}
          GridLayout: {cell: [190, 60], spacing: 20, fit: true}
          children: [{name: A, Box: {size: 60}}, {name: B, Box: {size: 60}}, {name: C, Box: {size: 60}}])");
    // Width is 5 + 50 + 20 + 120 + 5 = 200, centred in the 400 wide list.
    EXPECT_EQ(Where("Row"), "100 670 200x50") << "its items, and the padding on each side";
    // The first item takes the right end: 300 - 5 - 50 = 245.
    EXPECT_EQ(Where("First"), "245 670 50x50");
    EXPECT_EQ(Where("Second"), "105 670 120x50");
    // Two cells and a gap fill 400, so B is centred in the left cell, at (190 - 60) / 2 = 65.
    EXPECT_EQ(Where("B"), "65 600 60x60");
    EXPECT_EQ(Where("C"), "275 520 60x60");
    EXPECT_EQ(Where("List"), "0 520 400x200");

    NodeAt("Row").Hide();
    Steps(1);
    // A hidden row gives up its gap as well: 200 - 50 - 10 = 140.
    EXPECT_EQ(Where("List"), "0 580 400x140");
}

TEST_F(LayoutTest, AMaskedPartIsNotTouchedAndAHalfSpaceOrAMarkHasNoWidth) {
    Open(R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: View, Box: {size: 100}, Mask: {}, children: [{name: Item, Box: {size: 300}}]}
    - {name: Label, Box: {}, Text: {text: ab, fitWidth: true}})");
    // The mask ends at x = 690, while the item itself reaches 790.
    EXPECT_TRUE(At<Box>("Item").Contains({680, 360}));
    EXPECT_FALSE(At<Box>("Item").Contains({700, 360}));

    // Measured rather than written down, so the test does not depend on the font.
    const float width = At<Box>("Label").Width();
    At<Text>("Label").SetText("a\u200cbab");
    EXPECT_FLOAT_EQ(At<Box>("Label").Width(), 2 * width);
    // Nor has any other mark that only steers the letters or their direction.
    for (const char* mark : {"\u200b", "\u200d", "\u200e", "\u200f", "\u202a", "\u202e", "\ufeff", "\t"}) {
        At<Text>("Label").SetText(std::string("a") + mark + "b");
        EXPECT_FLOAT_EQ(At<Box>("Label").Width(), width) << mark;
    }
}

}  // namespace
