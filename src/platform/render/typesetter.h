#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/font.h"
#include "platform/render/picture.h"

namespace platform {

// The running game's font, with the glyphs that have been drawn so far.
class Typesetter final {
public:
    Typesetter();
    static Typesetter& Current();

    // In font sizes.
    float Advance(char32_t character) { return font.Advance(character); }

    // Its box is in pixels around the pen. Empty for a character without ink.
    const Picture& GlyphPicture(char32_t character, float pixelSize, float outline);

    // Between frames: forgets the glyphs if they have grown too many.
    void Trim();

private:
    Font font;
    std::unordered_map<std::uint64_t, Picture> glyphs;
    size_t bytes = 0;
};

}  // namespace platform
