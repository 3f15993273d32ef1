/*
 * Draws small scenes in a headless app and checks the pixels of the screenshots. Open provides a
 * scene under a fresh name, loads it and takes one step; Screenshot then draws the world, and
 * ColorAt reads single pixels out of the result. Several tests also read the painter's counts of
 * draw calls, uploads and texture bytes, which tell a right picture from one that was reached
 * wastefully. The bitmap tests need no scene.
 */
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/content/content.h"
#include "platform/content/scene_loader.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace {

using namespace platform;

Bitmap Filled(int width, int height, std::uint32_t rgba) {
    Bitmap bitmap(width, height);
    // Spreads the colour over the bytes in the order red, green, blue, alpha, repeating every
    // four: 0x12345678 gives 12, 34, 56, 78 in hexadecimal.
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = rgba >> (24 - 8 * (i % 4));
    return bitmap;
}

// A 320x180 screen: a camera of size 9 shows ten pixels a metre, and a canvas unit is a quarter of a pixel.
class DrawingTest : public testing::Test {
protected:
    void Open(const std::string& yaml) {
        // Opening takes a step, so the count differs at the next one and no scene is provided
        // twice under a name.
        const std::string name = Format("Test{}", Time::StepCount());
        Content::Provide("scenes", name, yaml);
        SceneLoader::Load(name);
        app.Step();
    }

    Node& NodeAt(std::string_view path) { return *Ref<Node>(World::Current().Root().Find(path)); }

    // In pixels from the screen's middle, y up.
    static std::string ColorAt(const Bitmap& shot, int x, int y) {
        // Rows count from the top: y = 0 is row 180 / 2 - 1 = 89, just above the middle.
        const std::uint8_t* pixel = shot.At(shot.width / 2 + x, shot.height / 2 - 1 - y);
        return Format("{:x}{:x}{:x}", pixel[0] >> 4, pixel[1] >> 4, pixel[2] >> 4);
    }

    App app{{.width = 320, .height = 180, .headless = true, .firstScene = ""}};
};

TEST_F(DrawingTest, WorldGoesByDepthThenTreeOrderInOneBatchAndOnlyWhenDrawn) {
    Open(R"(
- {name: Camera, Camera: {size: 9, background: '#000'}}
- {name: Near, position: [-3, 0, 1], Sprite: {size: 2, color: '#f00'}}
- {name: Far, position: [0, 0, 2], Sprite: {size: [10, 2], color: '#0f0'}}
- {name: Later, position: [3, 0, 2], Sprite: {size: 2, color: '#00f'}}
- {name: Disabled, Sprite: {size: 2, enabled: false}}
- {name: Faded, position: [0, 4], opacity: 0.4, children: [{name: Child, Sprite: {size: 2}}]}
- {name: OffScreen, position: [40, 0], Sprite: {size: 2}})");
    // The step alone makes no painter; it appears with the first drawing.
    EXPECT_EQ(app.GetPainter(), nullptr);

    const Bitmap shot = app.Screenshot();
    // Far spans -50 to 50 and so lies under both its neighbours: Near wins by its smaller depth,
    // Later, equally deep, by its place in the tree.
    EXPECT_EQ(ColorAt(shot, -30, 0), "f00");
    EXPECT_EQ(ColorAt(shot, 0, 0), "0f0");
    EXPECT_EQ(ColorAt(shot, 30, 0), "00f");
    // White at an opacity of 0.4, taken from the parent, over black: 0.4 * 255 = 102 = 0x66.
    EXPECT_EQ(ColorAt(shot, 0, 40), "666");
    EXPECT_EQ(app.GetPainter()->DrawCalls(), 1);
    DrawList list;
    list.Collect();
    // Near, Far, Later and Child; the view reaches 16 metres to each side, so OffScreen is left
    // out like the disabled one.
    EXPECT_EQ(list.Size(), 4u);
}

TEST_F(DrawingTest, ACameraThatSeesANodeHasItAloneInItsViewport) {
    Open(R"(
- {name: Inset, Camera: {size: 9, depth: 1, viewport: [0.5, 0.5, 0.5, 0.5], sees: Section, background: '#00f'}}
- {name: Main, Camera: {size: 9, background: '#000'}}
- {name: Street, position: [0, -1], Sprite: {size: [40, 2], color: '#f00'}}
- {name: Section, position: [0, 4], Sprite: {size: [100, 2], color: '#0f0'}})");
    const Bitmap shot = app.Screenshot();
    EXPECT_EQ(ColorAt(shot, -80, -10), "f00");
    // The inset fills the upper right quarter, centred on (80, 45), at 90 / 18 = 5 pixels a metre.
    // Section at y = 4 therefore shows at 45 + 4 * 5 = 65.
    EXPECT_EQ(ColorAt(shot, 80, 65), "0f0");
    // Street would cover this point if the inset drew it.
    EXPECT_EQ(ColorAt(shot, 80, 40), "00f");
    // Section is 500 pixels wide in the inset and would reach here unless cut off at the viewport.
    EXPECT_EQ(ColorAt(shot, -20, 65), "000");
    // Here the main camera would show Section, at 4 * 10 = 40, were it not kept for the inset.
    EXPECT_EQ(ColorAt(shot, -80, 40), "000");
    EXPECT_EQ(Camera::Main()->GetNode().Name(), "Main");
}

TEST_F(DrawingTest, CanvasesStackAndRigsKeepTheirOwnDepthOrderInsideAMask) {
    Open(R"(
- {name: Top, Canvas: {sortOrder: 1}, children: [{name: Badge, position: [400, 0], Box: {}, Image: {color: '#ff0'}}]}
- name: Menu
  Canvas: {}
  Image: {color: '#fff'}
  children:
    - name: Avatar
      Box: {size: 400}
      Mask: {}
      children:
        - name: Rig
          scale: 100
          children:
            - {name: Nose, position: [0, 0, 0.1], Sprite: {size: 1, color: '#f00'}}
            - {name: Head, position: [0, 0, 0.5], Sprite: {size: 6, color: '#0f0'}})");
    const Bitmap shot = app.Screenshot();
    // A metre in the rig is 100 canvas units, or 25 pixels. Nose comes first in the tree but is
    // nearer, so it lies over Head.
    EXPECT_EQ(ColorAt(shot, 0, 0), "f00");
    // Head would reach 75 pixels from the middle; the mask ends it at 50, between this point and
    // the next.
    EXPECT_EQ(ColorAt(shot, 40, 0), "0f0");
    EXPECT_EQ(ColorAt(shot, 60, 0), "fff");
    // Top stands first in the tree, yet its sort order lifts it over Menu.
    EXPECT_EQ(ColorAt(shot, 100, 0), "ff0");
}

TEST_F(DrawingTest, PartlyFilledImagesGrowFromTheirSide) {
    const std::pair<std::string, std::string> cases[] = {
        {"right", "fff 000 000 fff"}, {"left", "000 fff fff 000"},      {"bottom", "000 000 fff fff"},
        {"top", "fff fff 000 000"},   {"clockwise", "fff 000 000 000"}, {"anticlockwise", "000 fff 000 000"}};
    for (const auto& [side, expected] : cases) {
        Open(
            "[{name: Camera, Camera: {background: '#000'}}, "
            "{name: Bar, Canvas: {}, Image: {fill: 0.3, fillFrom: " +
            side + "}}]");
        const Bitmap shot = app.Screenshot();
        // The corners go from the top right anticlockwise. A clockwise fill of 0.3 turns 108
        // degrees from the top, past the top right sample at about 62 and short of the bottom
        // right one at about 118.
        EXPECT_EQ(Format("{} {} {} {}", ColorAt(shot, 150, 80), ColorAt(shot, -150, 80),
                         ColorAt(shot, -150, -80), ColorAt(shot, 150, -80)),
                  expected)
            << side;
    }
}

TEST_F(DrawingTest, APictureThatKeepsItsShapeSitsInTheMiddleOfItsBox) {
    Open(R"(
- {name: Camera, Camera: {background: '#000'}}
- name: Canvas
  Canvas: {}
  children: [{name: Photo, Box: {size: [400, 400]}, Image: {keepAspect: true}}])");
    NodeAt("Canvas/Photo").Require<Image>().SetPicture(Picture::FromBitmap(Filled(2, 1, 0xffffffff)));
    const Bitmap shot = app.Screenshot();
    // 100 pixels wide and 50 high.
    std::string row, column;
    // The samples lie five pixels to either side of the edges.
    for (const int x : {-55, -45, 0, 45, 55}) row += ColorAt(shot, x, 0) + " ";
    for (const int y : {-30, -20, 20, 30}) column += ColorAt(shot, 0, y) + " ";
    EXPECT_EQ(row, "000 fff fff fff 000 ");
    EXPECT_EQ(column, "000 fff fff 000 ");
}

TEST_F(DrawingTest, NeitherSeamsNorDarkFringesShowFarDownTheRoad) {
    // A float near 9000 moves in steps of about a thousandth. Left ends at 9000 and Right begins
    // at 9000.003, a gap of about a seventh of a pixel at 45 pixels a metre.
    Open(R"(
- {name: Camera, position: [9000, 0], Camera: {size: 2, background: '#000'}}
- {name: Left, position: [8998.3, 0], Sprite: {size: [3.4, 5]}}
- {name: Right, position: [9001.703, 0], Sprite: {size: [3.4, 5]}}
- {name: Glow, position: [9000, 0], Sprite: {size: 3}})");
    Bitmap glow(3, 3);
    // White amid clear pixels: smoothing between them must not mix in the black of the clear ones.
    glow.Paste(Filled(1, 1, 0xffffffff), 1, 1);
    NodeAt("Glow").Require<Sprite>().SetPicture(Picture::FromBitmap(glow));
    for (int frame = 0; frame < 20; ++frame) {
        // Moves the seam across about a pixel in twenty frames, to catch it at many offsets.
        NodeAt("Camera").Translate({0.0013f, 0, 0});
        const Bitmap shot = app.Screenshot();
        for (int x = -80; x < 80; ++x) ASSERT_EQ(ColorAt(shot, x, 0), "fff") << frame << " " << x;
    }
}

TEST_F(DrawingTest, TexturesStayBoundedAndRightWhilePicturesComeAndGo) {
    Open(
        "[{name: Camera, Camera: {size: 0.5}}, {name: Small, Sprite: {}}, "
        "{name: Large, position: [0, 0, 1], Sprite: {}}]");
    std::vector<Picture> kept;
    for (std::uint32_t i = 0; i < 200; ++i) {
        const std::uint32_t shade = i % 16;
        NodeAt("Small").Require<Sprite>().SetPicture(
            Picture::FromBitmap(Filled(100, 390, shade << 28 | 0xff)));
        if (i % 4 == 0) kept.push_back(Picture::FromBitmap(Filled(500, 500, 0x00ff00ff)));
        NodeAt("Large").Require<Sprite>().SetPicture(kept.back());
        app.Step();
        const Bitmap shot = app.Screenshot();
        ASSERT_EQ(ColorAt(shot, 0, 0), Format("{:x}00", shade));
        ASSERT_EQ(ColorAt(shot, 150, 0), "0f0");
    }
    // Together the pictures hold 200 * 156,000 + 50 * 1,000,000 bytes, about 81 million; the bound
    // is about 52 million.
    EXPECT_LT(app.GetPainter()->TextureBytes(), 50u << 20);
}

TEST_F(DrawingTest, LongTextStaysInsideItsBox) {
    Open(R"(
- {name: Camera, Camera: {background: '#000'}}
- name: Canvas
  Canvas: {}
  children: [{name: Label, Box: {size: [600, 200]}, Text: {text: "پیک موتوری گچ‌پژ 123\nZarvo", size: 200, color: '#fff'}}])");
    const Bitmap shot = app.Screenshot();
    int inked = 0;
    for (int y = -90; y < 90; ++y) {
        for (int x = -160; x < 160; ++x) {
            if (ColorAt(shot, x, y) == "000") continue;
            // The box of 600 by 200 units is 150 by 50 pixels, so its edges lie at 75 and 25, with
            // one pixel to spare. Two lines at size 200 do not fit and must be made smaller.
            ASSERT_TRUE(std::abs(x) <= 76 && std::abs(y) <= 26) << x << " " << y;
            ++inked;
        }
    }
    // Guards against a pass with nothing drawn.
    EXPECT_GT(inked, 500);
}

TEST(BitmapTest, SurvivesPngAndRefusesDamagedOrOversizedFiles) {
    const Bitmap original = Filled(40, 3, 0x12345678);
    const std::string png = original.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).value().pixels, original.pixels);
    EXPECT_FALSE(Bitmap::Decode(png, 39));
    // The first ends soon after the header, with the pixels missing; the third is the bare start
    // of a JPEG.
    for (const std::string& bytes :
         {png.substr(0, 45), std::string("<html>"), std::string("\xff\xd8\xff"), std::string()}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
    }
}

TEST(BitmapTest, AJpegCannotHideItsSizeBehindADecoy) {
    using namespace std::string_literals;
    // The start of a grey picture of 8 by `width` pixels.
    const auto frame = [](char width) { return "\xff\xc0\0\x0b\x08\0\x08\0"s + width + "\x01\x01\x11\0"s; };
    const auto oneCode = [](char kind) { return "\xff\xc4\0\x14"s + kind + '\1' + std::string(16, '\0'); };
    const std::string rest = "\xff\xdb\0\x43\0"s + std::string(64, '\1') + oneCode(0) + oneCode(0x10) +
                             "\xff\xda\0\x08\x01\x01\0\0\x3f\0"s + std::string(4, '\0') + "\xff\xd9";
    // Without a limit the pieces make a readable picture 100 pixels wide, twice what the limit of
    // 50 below allows.
    EXPECT_EQ(Bitmap::Decode("\xff\xd8" + frame(100) + rest).value().width, 100);

    // After a filler byte the true frame reads as a length, which leads to the decoy.
    std::string filled = "\xff\xd8\xff" + frame(100) + rest;
    // Pads so that the decoy starts where a misled reader would land: the bytes c0 00 at position
    // 4, read as a length, lead to 4 + 0xc000.
    filled.resize(4 + 0xc000);
    EXPECT_FALSE(Bitmap::Decode(filled + frame(8), 50));

    // Nor behind another format, tucked into its comment.
    std::string drawing = "<svg width='100' height='100'></svg>";
    // The length 0x101 counts its own two bytes, so the comment holds 255.
    drawing.resize(0x101 - 2);
    EXPECT_FALSE(Bitmap::Decode("\xff\xd8\xff\xfe\x01\x01" + drawing + frame(8), 50));
}

}  // namespace

TEST_F(DrawingTest, APictureDrawnOverInPlaceShowsEachNewDrawingWithoutMoreTextures) {
    Open(
        "[{name: Camera, Camera: {size: 0.5}}, {name: Small, Sprite: {}}, "
        "{name: Large, position: [0, 0, 1], Sprite: {}}]");
    // The small one shares a page, the large one has a texture of its own.
    const auto small = std::make_shared<Bitmap>(Filled(60, 60, 0xff));
    const auto large = std::make_shared<Bitmap>(Filled(500, 500, 0xff));
    const Picture smallPicture = Picture::FromBitmap(small), largePicture = Picture::FromBitmap(large);
    NodeAt("Small").Require<Sprite>().SetPicture(smallPicture);
    NodeAt("Large").Require<Sprite>().SetPicture(largePicture);
    app.Screenshot();
    const size_t bytes = app.GetPainter()->TextureBytes();
    const std::tuple<std::uint32_t, std::uint32_t, std::string> drawings[] = {
        {0xff0000ff, 0x00ff00ff, "f00 0f0"},
        {0x0000ffff, 0xffffffff, "00f fff"},
        {0xffff00ff, 0x000000ff, "ff0 000"}};
    for (const auto& [smallColor, largeColor, expected] : drawings) {
        *small = Filled(60, 60, smallColor);
        *large = Filled(500, 500, largeColor);
        // The pixels are shared with the picture, and the raised revision tells the painter to
        // read them again.
        ++smallPicture.Info().revision;
        ++largePicture.Info().revision;
        const Bitmap shot = app.Screenshot();
        EXPECT_EQ(ColorAt(shot, 0, 0) + " " + ColorAt(shot, 150, 0), expected);
    }
    EXPECT_EQ(app.GetPainter()->TextureBytes(), bytes);
}

// A page holds about a hundred of these pictures, three to a shelf, each drawn at its full size.
TEST_F(DrawingTest, AFullPageMakesRoomFromPicturesLongUndrawnAndKeepsThoseStillDrawn) {
    Open(
        "[{name: Camera, Camera: {size: 9}}, {name: Kept, position: [0, -4.5], Sprite: {size: [20, 5.2]}}, "
        "{name: Passing, position: [0, 4.5], Sprite: {size: [20, 5.2]}}]");
    const auto picture = [](std::uint32_t rgba) { return Picture::FromBitmap(Filled(390, 100, rgba)); };
    NodeAt("Kept").Require<Sprite>().SetPicture(picture(0xff0000ff));
    // Keeps the passed pictures in being, so that room must come from their not being drawn.
    std::vector<Picture> passed;
    size_t onePage = 0;
    // Enough to fill the page twice over, with time between them to be forgotten.
    for (int i = 0; i < 240; ++i) {
        passed.push_back(picture(i % 2 ? 0x00ff00ff : 0x0000ffff));
        NodeAt("Passing").Require<Sprite>().SetPicture(passed.back());
        NodeAt("Passing").Show();
        app.Step();
        const Bitmap shot = app.Screenshot();
        ASSERT_EQ(ColorAt(shot, 0, 45), i % 2 ? "0f0" : "00f") << i;
        ASSERT_EQ(ColorAt(shot, 0, -45), "f00") << i;
        if (i == 0) onePage = app.GetPainter()->TextureBytes();
        NodeAt("Passing").Hide();
        // Forty steps and a frame without it make the picture count as long undrawn.
        for (int step = 0; step < 40; ++step) app.Step();
        app.Screenshot();
    }
    // Each picture was put in once: none was read again for another's room, and no page was added.
    EXPECT_EQ(app.GetPainter()->PicturesUploaded(), 241);
    EXPECT_EQ(app.GetPainter()->TextureBytes(), onePage);

    // A new scene lets go of the old one's pictures while it is covered, so the kept one is read anew.
    SceneLoader::KeepAlive(NodeAt("Kept"));
    Open("[{name: Camera, Camera: {size: 9}}]");
    EXPECT_EQ(ColorAt(app.Screenshot(), 0, -45), "f00");
    EXPECT_EQ(app.GetPainter()->PicturesUploaded(), 242);
}

// Every shelf of a full page holds one picture that each frame draws, beside two long undrawn.
TEST_F(DrawingTest, WhenEveryShelfHoldsAPictureInUseOnlyThoseOfOneShelfAreReadAgain) {
    constexpr int kShelves = 36;
    // Live0 stands nearer than the other live ones and has its own colour, so it is the one seen
    // at the bottom.
    std::string scene =
        "[{name: Camera, Camera: {size: 9}}, {name: New, position: [0, 4.5], Sprite: {size: [20, 5.2]}}, "
        "{name: Back, position: [0, 4.5, 3], Sprite: {size: [20, 5.2]}}, "
        "{name: Middle, position: [0, 4.5, 2], Sprite: {size: [20, 5.2]}}";
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        scene += Format(", {{name: Live{}, position: [0, -4.5, {}], Sprite: {{size: [20, 5.2]}}}}", shelf,
                        shelf == 0 ? 0.5 : 1);
    }
    Open(scene + "]");
    const auto picture = [](std::uint32_t rgba) { return Picture::FromBitmap(Filled(390, 100, rgba)); };
    const auto show = [&](const std::string& node, const Picture& shown) {
        NodeAt(node).Require<Sprite>().SetPicture(shown);
        NodeAt(node).Show();
    };
    std::vector<Picture> pictures;
    NodeAt("New").Hide();
    for (int shelf = 0; shelf < kShelves; ++shelf) NodeAt(Format("Live{}", shelf)).Hide();
    // Back to front, so a shelf at a time: two soon hidden, and one kept in sight.
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        for (const char* node : {"Back", "Middle"}) show(node, pictures.emplace_back(picture(0x0000ffff)));
        show(Format("Live{}", shelf), pictures.emplace_back(picture(shelf == 0 ? 0x00ffffff : 0xff0000ff)));
        app.Step();
        app.Screenshot();
    }
    NodeAt("Back").Hide();
    NodeAt("Middle").Hide();
    // Leaves the two hidden pictures of each shelf long undrawn, while the live ones are in the
    // frame that follows.
    for (int step = 0; step < 40; ++step) app.Step();
    app.Screenshot();
    ASSERT_EQ(app.GetPainter()->PicturesUploaded(), 3 * kShelves);

    // Room for it is found by clearing one shelf, so one live picture is read again: 108 uploads
    // become 110.
    show("New", picture(0x00ff00ff));
    app.Step();
    const Bitmap shot = app.Screenshot();
    EXPECT_EQ(ColorAt(shot, 0, 45), "0f0");
    // Whichever live picture was read again, Live0 must still show its own pixels.
    EXPECT_EQ(ColorAt(shot, 0, -45), "0ff");
    // The new picture, and the one in use that its room held.
    EXPECT_EQ(app.GetPainter()->PicturesUploaded(), 3 * kShelves + 2);
}
