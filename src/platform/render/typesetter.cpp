/*
 * Renders a glyph the first time it is asked for and keeps its picture by character, size and
 * outline, until a trim finds the budget reached.
 */
#include "platform/render/typesetter.h"

#include "platform/content/folders.h"
#include "platform/core/per_game.h"

namespace platform {
namespace {

constexpr size_t kGlyphBudgetBytes = 8 << 20;
constexpr float kStepsPerPixel = 4;

}  // namespace

Typesetter::Typesetter() : font(std::filesystem::path(DefaultBakedArtFolder()) / "fonts") {}

Typesetter& Typesetter::Current() {
    return PerGame<Typesetter>();
}

const Picture& Typesetter::GlyphPicture(char32_t character, float pixelSize, float outline) {
    const std::uint64_t sizeSteps = std::lround(pixelSize * kStepsPerPixel);
    const std::uint64_t outlineSteps = std::lround(outline * kStepsPerPixel);
    // Sizes are rounded to quarter pixels before they enter the key, so 12.1 becomes 48 steps and
    // shares the entry of 12.
    const auto [entry, isNew] = glyphs.try_emplace(sizeSteps << 44 | outlineSteps << 24 | character);
    if (!isNew) return entry->second;

    Glyph glyph = font.Render(character, sizeSteps / kStepsPerPixel, outlineSteps / kStepsPerPixel);
    // A glyph without ink stays in the map as an empty picture, so it is not rendered again.
    if (!glyph.bitmap.Empty()) {
        bytes += glyph.bitmap.pixels.size();
        entry->second = Picture::FromBitmap(std::move(glyph.bitmap));
        Rect& box = entry->second.Info().box;
        box.x = static_cast<float>(glyph.left);
        box.y = static_cast<float>(glyph.top) - box.height;
    }
    return entry->second;
}

void Typesetter::Trim() {
    if (bytes < kGlyphBudgetBytes) return;
    // This ends the references that GlyphPicture returned.
    glyphs.clear();
    bytes = 0;
}

}  // namespace platform
