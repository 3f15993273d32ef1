/*
 * Lays out lines of shaped text and adds a quad for each glyph to the draw list. Lines splits the
 * text once and keeps widths in font sizes, from which the preferred size, the shrink factor and
 * the places in DrawIn all follow. DrawIn chooses a Raster for the pen, then has DrawLine walk
 * each line, first for the outline and then for the letters. The raster decides the size that
 * glyphs are rendered at, and its transform scales them back to their size on the screen.
 */
#include "platform/render/lettering.h"

#include "platform/content/display_text.h"
#include "platform/content/schema.h"
#include "platform/core/unicode.h"
#include "platform/render/draw_list.h"
#include "platform/render/typesetter.h"

namespace platform {
namespace {

constexpr char32_t kPersianZero = 0x06f0;
constexpr float kInkHeight = 1.25f;  // of one line, in font sizes
constexpr float kMinRasterPixels = 8;
constexpr float kMaxRasterPixels = 256;

// True from the Arabic presentation forms upwards and for the stretching stroke, whose neighbours
// may have to touch.
bool MayJoin(char32_t character) {
    return character >= 0xfb50 || character == 0x0640;
}

}  // namespace

// The pixel grid that glyphs are drawn on, and its place on the screen.
struct Lettering::Raster {
    Raster(const Pen& pen, float fontSize) : toScreen(pen.toScreen) {
        const float scale = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
        // Steady text is upright and at exactly the canvas's scale.
        const bool isSteady = (toScreen.xAxis - Vector2{pen.steadyScale, 0}).Length() < 1e-4f &&
                              (toScreen.yAxis - Vector2{0, pen.steadyScale}).Length() < 1e-4f;
        // Text that grows or turns takes one of a few larger sizes, so that it is not rendered every frame.
        const float wanted = fontSize * scale;
        // Other sizes go up to the next half power of two: 20 pixels give 2 to the power 4.5,
        // about 22.6. Rounding up means that glyphs are shrunk rather than enlarged, as long as
        // the upper limit does not cut in.
        const float pixels = isSteady ? wanted : std::exp2(std::ceil(2 * std::log2(wanted)) / 2);
        pixelSize = std::clamp(pixels, kMinRasterPixels, kMaxRasterPixels);
        pixelsPerUnit = pixelSize / fontSize;
        // Positions will be in raster pixels, so the axes shrink by as much as the raster grows.
        toScreen.xAxis = toScreen.xAxis / pixelsPerUnit;
        toScreen.yAxis = toScreen.yAxis / pixelsPerUnit;
        // With a whole origin, whole raster pixels fall on whole screen pixels. Dropping z here
        // does no harm to the order, since Add takes the depth from the pen.
        if (isSteady) toScreen.origin = {std::round(toScreen.origin.x), std::round(toScreen.origin.y), 0};
    }

    Transform toScreen;
    float pixelSize;
    float pixelsPerUnit;
};

void Lettering::Describe(Schema& schema) {
    std::optional<DisplayText> written;
    schema.Field("text", written);
    if (written) text = written->Shaped();
    schema.Field("size", size);
    schema.Field("color", color);
    schema.Field("align", align);
    schema.Field("verticalAlign", verticalAlign);
    schema.Field("lineSpacing", lineSpacing);
    schema.Field("outline", outline);
    schema.Field("outlineColor", outlineColor);
    schema.Field("persianDigits", usesPersianDigits);
}

void Lettering::SetText(std::string_view displayOrder) {
    if (text == displayOrder) return;
    text = displayOrder;
    // Only new text clears the lines. Their widths are in font sizes, so a new size or spacing
    // leaves them valid.
    lines.clear();
    OnLetteringChanged();
}

void Lettering::SetFontSize(float value) {
    size = value;
    OnLetteringChanged();
}

void Lettering::SetLineSpacing(float factor) {
    lineSpacing = factor;
    OnLetteringChanged();
}

// Never returns an empty list: even an empty text has one line, which the preferred width and
// height rely on.
const std::vector<Lettering::Line>& Lettering::Lines() const {
    if (!lines.empty()) return lines;
    lines.emplace_back();
    for (char32_t character : ToUtf16(text)) {
        if (character == U'\n') {
            lines.emplace_back();
            continue;
        }
        // Swapped before measuring, so the width is that of the digit drawn: 3 becomes 0x06f3.
        if (usesPersianDigits && character >= U'0' && character <= U'9') character += kPersianZero - U'0';
        lines.back().characters += character;
        lines.back().width += Typesetter::Current().Advance(character);
    }
    // A line break at the very end opens no line, so a text of one line and a break counts as one.
    if (lines.size() > 1 && lines.back().characters.empty()) lines.pop_back();
    return lines;
}

float Lettering::PreferredWidth() const {
    return std::ranges::max_element(Lines(), {}, &Line::width)->width * size + 2 * outline;
}

float Lettering::PreferredHeight() const {
    // Two lines of size 20 at normal spacing take (1.25 + 1.4) * 20 = 53 units.
    return (kInkHeight + (Lines().size() - 1) * Font::kLineHeight * lineSpacing) * size;
}

float Lettering::ShrinkFor(Vector2 room) const {
    const float factor = std::min(room.x / PreferredWidth(), room.y / PreferredHeight());
    // In steps, so that a text which changes keeps to a few sizes.
    constexpr float kSteps = 32;
    // Rounds down, so the text still fits: 100 units of room for 130 give 0.769, then 24/32 =
    // 0.75. The margin below 1 keeps a rounding error from shrinking text that fits exactly. Below
    // 1/32 the factor is 0 and DrawIn draws nothing.
    return factor < 0.999f ? std::floor(factor * kSteps) / kSteps : 1;
}

void Lettering::DrawIn(const Pen& pen, const Rect& area, float shrink) const {
    const float fontSize = size * shrink, rim = outline * shrink;
    // A transform without area has nothing to show, and a scale of 0 would reach the logarithm in
    // Raster.
    if (text.empty() || !(fontSize > 0) || pen.toScreen.Determinant() == 0) return;

    // Relies on the order of the enumerators: 0, 1 and 2 become 0, a half and 1 of the spare room.
    const float alongX = static_cast<float>(align) / 2, alongY = static_cast<float>(verticalAlign) / 2;
    const float width = PreferredWidth() * shrink, height = PreferredHeight() * shrink;
    const float top = area.Top() - (area.height - height) * alongY;
    const Rect ink{area.x + (area.width - width) * alongX, top - height, width, height};
    // Tested for the whole block, so that text out of view asks for no glyphs.
    if (!BoundsOf(CornersOf(ink, pen.toScreen)).Overlaps(pen.clip)) return;

    const Raster raster(pen, fontSize);
    const auto drawLines = [&](float grownBy, Color tint) {
        // The first baseline lies 0.625 + 0.23 = 0.855 font sizes below the top, which is 17.1
        // units at size 20.
        float baseline = top - (kInkHeight / 2 + Font::kBaselineDrop) * fontSize;
        for (const Line& line : Lines()) {
            const float left = ink.x + rim + (width - 2 * rim - line.width * fontSize) * alongX;
            DrawLine(pen, raster, line, Vector2{left, baseline} * raster.pixelsPerUnit,
                     grownBy * raster.pixelsPerUnit, tint);
            baseline -= Font::kLineHeight * lineSpacing * fontSize;
        }
    };
    // The outlines of all lines come before any letters, so no outline covers a letter of a
    // neighbouring line. They fade along with the text's own alpha.
    if (rim > 0) drawLines(rim, outlineColor.WithAlpha(outlineColor.a * color.a));
    drawLines(0, color);
}

void Lettering::DrawLine(const Pen& pen, const Raster& raster, const Line& line, Vector2 start, float outline,
                         Color color) {
    Typesetter& typesetter = Typesetter::Current();
    const float y = std::round(start.y);
    float exactX = start.x;
    // Glyphs sit on whole pixels. Rounding must not part joined letters, so each may begin no further on than
    // the last one reaches; the next space makes up for it.
    float reach = INFINITY;
    for (const char32_t character : line.characters) {
        const float x = std::min(std::round(exactX), reach);
        const float advance = typesetter.Advance(character) * raster.pixelSize;
        // A character without a picture adds no quad but still moves the pen.
        if (const Picture& glyph = typesetter.GlyphPicture(character, raster.pixelSize, outline)) {
            const Rect& box = glyph.Info().box;
            const Rect area{x + box.x, y + box.y, box.width, box.height};
            pen.list->Add(pen, glyph, CornersOf(area, raster.toScreen), kWholePicture, color);
        }
        exactX += advance;
        // From x = 10 with an advance of 7.6, the reach is 10 + floor(7.9) = 17, though the exact
        // place would round to 18. exactX keeps the unrounded sum, so the shift is not carried on.
        reach = MayJoin(character) ? x + std::floor(advance + 0.3f) : INFINITY;
    }
}

}  // namespace platform
