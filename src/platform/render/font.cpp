/*
 * Measures and draws single characters with FreeType. Advance gives widths in font sizes and
 * remembers them, while Render makes a white bitmap with the coverage in its alpha, stamping the
 * outline first and the letter into it. Both pick a face through Faces, which owns the FreeType
 * objects, and both treat invisible characters as having no width and no shape.
 */
#include "platform/render/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// In order of preference. The last one also stands in for characters that neither has.
constexpr const char* kFontFiles[] = {"NotoSansArabic-Bold.ttf", "NotoSans-Bold.ttf"};

// Control characters, the half-space, direction marks and the byte-order mark.
bool IsInvisible(char32_t character) {
    return character < U' ' || (character >= 0x200b && character <= 0x200f) ||
           (character >= 0x202a && character <= 0x202e) || character == 0xfeff;
}

// FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos Fixed(float pixels) {
    return std::lround(pixels * 64);
}

// Adds a shape's coverage to a glyph, whose bitmap it sizes if it is the first. Takes the shape over.
void Stamp(FT_Glyph shape, Glyph& glyph) {
    // On success the call frees the outline and puts a bitmap glyph in its place; on failure shape
    // is untouched. Either way the one call at the end frees what is left.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        const int width = static_cast<int>(drawn.bitmap.width), height = static_cast<int>(drawn.bitmap.rows);
        if (glyph.bitmap.Empty() && width > 0) {
            glyph = {Bitmap(width + 2, height + 2), drawn.left - 1, drawn.top + 1};  // with a clear rim
        }
        // Where the shape's corner falls in the bitmap. If the first shape had left -2, the glyph
        // has -3, and a second shape with left 0 starts at column 3. The loops cut off what would
        // lie outside.
        const int left = drawn.left - glyph.left, top = glyph.top - drawn.top;
        for (int y = std::max(0, -top); y < std::min(height, glyph.bitmap.height - top); ++y) {
            for (int x = std::max(0, -left); x < std::min(width, glyph.bitmap.width - left); ++x) {
                std::uint8_t* pixel = glyph.bitmap.At(left + x, top + y);
                std::fill_n(pixel, 3, 255);
                // Coverage adds up to at most 255, so the soft edges of outline and letter close
                // over each other: 200 and 100 give 255.
                pixel[3] = std::min(255, pixel[3] + drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]);
            }
        }
    }
    FT_Done_Glyph(shape);
}

}  // namespace

struct Font::Faces {
    ~Faces() {
        // The stroker goes before the library that made it. FT_Done_FreeType frees the faces too,
        // so the list needs no clean-up of its own.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Face For(char32_t character) const {
        const auto has = [&](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; };
        const auto found = std::ranges::find_if(list, has);
        return found == list.end() ? list.back() : *found;
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::vector<FT_Face> list;
};

Font::Font(const std::filesystem::path& folder) : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library) || FT_Stroker_New(faces->library, &faces->stroker)) {
        throw std::runtime_error("cannot start FreeType");
    }
    for (const char* name : kFontFiles) {
        const std::string file = (folder / name).string();
        // The list grows by a null face first, and FreeType fills it in through its address.
        if (FT_New_Face(faces->library, file.c_str(), 0, &faces->list.emplace_back())) {
            throw std::runtime_error("cannot read the font " + file);
        }
    }
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    // The entry starts at 0 and stays so for an invisible or unloadable character, which is then
    // not tried again.
    const auto [entry, isNew] = advances.try_emplace(character, 0.f);
    if (isNew && !IsInvisible(character)) {
        FT_Face face = faces->For(character);
        // Unscaled font units make the result independent of any size set on the face: 600 units
        // of 1000 are 0.6.
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) {
            entry->second = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
        }
    }
    return entry->second;
}

Glyph Font::Render(char32_t character, float pixelSize, float outline) {
    Glyph glyph;
    FT_Face face = faces->For(character);
    FT_Glyph shape = nullptr;
    // At 72 dots per inch a point is a pixel, so pixelSize can be given as the character size. The
    // first step that fails ends the chain and leaves the glyph empty.
    if (IsInvisible(character) || FT_Set_Char_Size(face, 0, Fixed(pixelSize), 72, 72) ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &shape)) {
        return glyph;
    }
    if (outline > 0) {
        FT_Stroker_Set(faces->stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // The stroke is made from a copy of the handle and leaves shape alive. If it fails, border
        // is still shape itself, and stamping it would free the letter too early. The outline goes
        // first because it is larger and the first stamp sizes the bitmap.
        FT_Glyph border = shape;
        if (FT_Glyph_Stroke(&border, faces->stroker, false) == 0) Stamp(border, glyph);
    }
    Stamp(shape, glyph);
    return glyph;
}

}  // namespace platform
